#pragma once

// The photographs of the instrument's two ends, read from the program's embedded resources and decoded.

#include "ton.h"

#include <QImage>
#include <QString>

namespace konzertina {

struct Bildquelle {
    QImage bild;    // null when the picture could not be had
    QString fehler; // why not, for standard error; empty on success
};

Bildquelle bildLaden(TSeite seite);

} // namespace konzertina
