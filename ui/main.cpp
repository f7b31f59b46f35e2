// SPDX-License-Identifier: GPL-3.0-or-later

#include "anzeige.h"
#include "programm.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto fehlt = konzertina::anzeigeFehlt({argv, argv + argc})) {
        std::fprintf(stderr, "%s\n", fehlt->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    return konzertina::programmAusfuehren();
}
