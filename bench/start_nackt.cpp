// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt Widgets window of the same size as the program's, with one
// custom-painted widget and a few dozen buttons, and nothing else. It says when it is first on screen and
// then ends.

#include "erstesbild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

constexpr int knopfZeilen = 12;
constexpr int knopfSpalten = 3;
constexpr int kreise = 40;
constexpr int kreisKante = 20;

class TFlaeche final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x00, 0x00));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::yellow);
        for (int i = 0; i < kreise; ++i) {
            p.drawEllipse((i * 37) % std::max(1, width() - kreisKante),
                          (i * 53) % std::max(1, height() - kreisKante), kreisKante, kreisKante);
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    konzertina::bench::TMessAnwendung app(argc, argv, u"Nackt"_s);

    QWidget fenster;
    fenster.setObjectName(u"Nackt"_s);
    fenster.setWindowTitle(u"Nacktes Fenster"_s);
    auto* reihe = new QHBoxLayout(&fenster);
    reihe->addWidget(new TFlaeche, 1);
    auto* knoepfe = new QGridLayout;
    for (int i = 0; i < knopfZeilen * knopfSpalten; ++i) {
        knoepfe->addWidget(new QPushButton(u"Knopf %1"_s.arg(i + 1)), i / knopfSpalten, i % knopfSpalten);
    }
    reihe->addLayout(knoepfe);

    // Like the program's windows: fills the work area.
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.setWindowState(Qt::WindowMaximized);
    fenster.show();
    return QApplication::exec();
}
