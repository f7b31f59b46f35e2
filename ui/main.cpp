// SPDX-License-Identifier: GPL-3.0-or-later

#include "programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return konzertina::programmAusfuehren();
}
