// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon at every size is made without Qt's image-format plugins: they and libjpeg would be loaded
// just for it, once the main window's first frame is out. Each size is still its own picture.

#include "eingebettet.h"

#include <QImage>
#include <QStringList>
#include <QTest>
#include <link.h>

using namespace konzertina;

namespace {

// The image-format plugins that this process has loaded.
QStringList bildformatModule() {
    QStringList module;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* daten) {
            const QString pfad = QString::fromLocal8Bit(info->dlpi_name);
            if (pfad.contains(QLatin1StringView("/imageformats/"))) {
                static_cast<QStringList*>(daten)->append(pfad);
            }
            return 0;
        },
        &module);
    return module;
}

} // namespace

class SymbolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ohneBildformatModule() {
        QVERIFY2(bildformatModule().isEmpty(), qPrintable(bildformatModule().join(u' ')));
        // Every size asked for, so that whatever would read a picture only when it is drawn reads it now;
        // that each size is its own picture, aussehen_test checks.
        const QIcon symbol = programmSymbol();
        for (int kante : symbolKanten) {
            QVERIFY(!symbol.pixmap(QSize(kante, kante), 1.0).isNull());
        }
        QVERIFY2(bildformatModule().isEmpty(), qPrintable(bildformatModule().join(u' ')));
    }
};

QTEST_MAIN(SymbolTest)
#include "symbol_test.moc"
