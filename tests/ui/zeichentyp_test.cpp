// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 character type the program chooses before Qt starts: only where the environment gives another,
// the one Qt would choose itself, and so that the C library, reading the environment as Qt does, finds
// UTF-8 with every other category as it was.

#include "umgebung.h"
#include "zeichentyp.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace konzertina;
using konzertina::test::aus;
using konzertina::test::Variablen;

namespace {

// What locale(1) reports for these variables alone: it sets the locale from the environment as Qt does.
// "charmap" names the character type's character set; without it, each category's locale.
QString locale(const Variablen& variablen, const QStringList& argumente = {}) {
    QProcessEnvironment umgebung;
    umgebung.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const auto& [name, wert] : variablen) {
        umgebung.insert(QString::fromStdString(name), QString::fromStdString(wert));
    }
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral("locale"), argumente);
    if (!programm.waitForFinished(30000) || programm.exitCode() != 0) {
        return QStringLiteral("locale failed: ") + QString::fromLocal8Bit(programm.readAllStandardError());
    }
    return QString::fromLocal8Bit(programm.readAllStandardOutput()).trimmed();
}

// Each category's locale but the character type's, as locale(1) lists them: "LC_NUMERIC=C", without the
// quotes it puts around a value that LC_ALL or LANG gave.
QStringList andereKategorien(const Variablen& variablen) {
    QStringList kategorien;
    for (QString zeile : locale(variablen).split(u'\n')) {
        if (zeile.startsWith(QLatin1String("LC_")) && !zeile.startsWith(QLatin1String("LC_CTYPE=")) &&
            !zeile.startsWith(QLatin1String("LC_ALL="))) {
            kategorien << zeile.remove(u'"');
        }
    }
    return kategorien;
}

const std::vector<std::string> nurZeichentyp{"LC_CTYPE=C.UTF-8"};

} // namespace

Q_DECLARE_METATYPE(Variablen)
Q_DECLARE_METATYPE(std::vector<std::string>)

class ZeichentypTest : public QObject {
    Q_OBJECT

    // German in the character sets of before UTF-8, and in UTF-8, in a folder of the test's own (LOCPATH):
    // a fresh machine has none of them generated.
    QTemporaryDir gebiete;

    static bool erzeugen(const QString& art, const QString& zeichensatz, const QString& ziel) {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), {QStringLiteral("-c"), QStringLiteral("-i"), art,
                                                      QStringLiteral("-f"), zeichensatz, ziel});
        return localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
               localedef.exitCode() == 0;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(gebiete.isValid());
        QVERIFY(erzeugen(QStringLiteral("de_DE"), QStringLiteral("ISO-8859-1"),
                         gebiete.filePath(QStringLiteral("de_DE.iso88591"))));
        QVERIFY(erzeugen(QStringLiteral("de_DE@euro"), QStringLiteral("ISO-8859-15"),
                         gebiete.filePath(QStringLiteral("de_DE.iso885915@euro"))));
        QVERIFY(erzeugen(QStringLiteral("de_DE"), QStringLiteral("UTF-8"),
                         gebiete.filePath(QStringLiteral("de_DE.utf8"))));
    }

    void gewaehlt_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<std::vector<std::string>>("erwartet");
        QTest::newRow("nichts gesetzt") << Variablen{} << nurZeichentyp;
        QTest::newRow("LANG=C") << Variablen{{"LANG", "C"}} << nurZeichentyp;
        QTest::newRow("LANG=POSIX") << Variablen{{"LANG", "POSIX"}} << nurZeichentyp;
        QTest::newRow("LC_CTYPE=C vor LANG")
            << Variablen{{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}} << nurZeichentyp;
        QTest::newRow("leere Variablen")
            << Variablen{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", ""}} << nurZeichentyp;
        QTest::newRow("LANG=C.UTF-8") << Variablen{{"LANG", "C.UTF-8"}} << std::vector<std::string>{};
        QTest::newRow("LC_CTYPE=C.utf8 vor LANG=C")
            << Variablen{{"LANG", "C"}, {"LC_CTYPE", "C.utf8"}} << std::vector<std::string>{};
        QTest::newRow("leeres LC_ALL")
            << Variablen{{"LC_ALL", ""}, {"LANG", "C.UTF-8"}} << std::vector<std::string>{};
        QTest::newRow("LC_ALL=C.UTF-8 über LANG=C")
            << Variablen{{"LC_ALL", "C.UTF-8"}, {"LANG", "C"}} << std::vector<std::string>{};
        // The same language in UTF-8, without the old variant.
        const std::string ort = gebiete.path().toStdString();
        QTest::newRow("de_DE in ISO-8859-1") << Variablen{{"LOCPATH", ort}, {"LANG", "de_DE.ISO-8859-1"}}
                                             << std::vector<std::string>{"LC_CTYPE=de_DE.UTF-8"};
        QTest::newRow("de_DE@euro") << Variablen{{"LOCPATH", ort}, {"LC_CTYPE", "de_DE.ISO-8859-15@euro"}}
                                    << std::vector<std::string>{"LC_CTYPE=de_DE.UTF-8"};
        QTest::newRow("de_DE.UTF-8") << Variablen{{"LOCPATH", ort}, {"LANG", "de_DE.UTF-8"}}
                                     << std::vector<std::string>{};
        // Left to Qt, which says the machine lacks it.
        QTest::newRow("fehlende Locale")
            << Variablen{{"LANG", "xx_QQ.ISO-8859-1"}} << std::vector<std::string>{};
        std::vector<std::string> ohneLcAll{"LC_ALL="};
        for (const char* k :
             {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS", "LC_NAME",
              "LC_PAPER", "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_TELEPHONE"}) {
            ohneLcAll.push_back(std::string(k) + "=C");
        }
        ohneLcAll.emplace_back("LC_CTYPE=C.UTF-8");
        QTest::newRow("LC_ALL=C über allem") << Variablen{{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}} << ohneLcAll;
    }
    // The entries for each environment; and that environment with them gives the C library a UTF-8
    // character type and leaves every other category's locale as it was.
    void gewaehlt() {
        QFETCH(Variablen, umgebung);
        QFETCH(std::vector<std::string>, erwartet);
        // Where the C library looks for locales is the process's own.
        if (umgebung.count("LOCPATH")) {
            qputenv("LOCPATH", QByteArray::fromStdString(umgebung["LOCPATH"]));
        }
        const std::vector<std::string> eintraege = utf8Zeichentyp(aus(umgebung));
        qunsetenv("LOCPATH");
        QCOMPARE(eintraege, erwartet);
        if (eintraege.empty()) {
            return;
        }
        Variablen danach = umgebung;
        for (const std::string& e : eintraege) {
            const auto gleich = e.find('=');
            if (gleich + 1 == e.size()) {
                danach.erase(e.substr(0, gleich));
            } else {
                danach[e.substr(0, gleich)] = e.substr(gleich + 1);
            }
        }
        QVERIFY(locale(umgebung, {QStringLiteral("charmap")}) != QStringLiteral("UTF-8"));
        QCOMPARE(locale(danach, {QStringLiteral("charmap")}), QStringLiteral("UTF-8"));
        const QStringList vorher = andereKategorien(umgebung);
        QCOMPARE(vorher.size(), 11);
        QCOMPARE(andereKategorien(danach), vorher);
    }
};

QTEST_GUILESS_MAIN(ZeichentypTest)
#include "zeichentyp_test.moc"
