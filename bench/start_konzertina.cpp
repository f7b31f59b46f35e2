// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as main.cpp starts it, that says when its main window is first on screen and
// then ends.

#include "erstesbild.h"
#include "programm.h"

int main(int argc, char* argv[]) {
    konzertina::bench::TMessAnwendung app(argc, argv, QStringLiteral("Form1"));
    return konzertina::programmAusfuehren();
}
