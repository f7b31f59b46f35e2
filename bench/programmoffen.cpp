#include "programmoffen.h"

#include <QCoreApplication>
#include <QTest>

namespace konzertina::bench {

std::unique_ptr<TProgramm> programmOeffnen() {
    stilSetzen();
    auto programm = std::make_unique<TProgramm>();
    programm->starten();
    if (!QTest::qWaitForWindowActive(&programm->form1())) {
        return nullptr;
    }
    // Whatever the first frames left pending is not part of any measurement.
    QCoreApplication::processEvents();
    return programm;
}

} // namespace konzertina::bench
