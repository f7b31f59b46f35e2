#pragma once

// The program's two windows and how they open: the help window first, then the main window in front of
// it and active.

#include "Unit1.h"
#include "Unit2.h"

namespace konzertina {

class TProgramm final {
public:
    TProgramm();

    void starten();

    TForm1& form1() { return Form1; }
    TForm2& form2() { return Form2; }

private:
    TForm2 Form2;
    TForm1 Form1{Form2};
};

} // namespace konzertina
