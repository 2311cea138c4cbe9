// The notice without any font: silent where a font draws the texts, one line
// once where nothing does. Run twice by ctest: with the machine's fonts and
// with a font configuration that has none (PENNAVENTA_TEST_NO_FONTS set).
#include <cstdio>

#include <QTest>

#include "font_notice.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// What warnIfNoFont writes, read back from a temporary file.
QByteArray written(const QFont& font, bool& wrote)
{
    std::FILE* f = std::tmpfile();
    wrote = warnIfNoFont(font, f);
    std::rewind(f);
    QByteArray text;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f))
        text.append(buffer, static_cast<qsizetype>(n));
    std::fclose(f);
    return text;
}

} // namespace

class FontNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void withFonts()
    {
        if (qEnvironmentVariableIsSet("PENNAVENTA_TEST_NO_FONTS"))
            QSKIP("run without fonts");
        WindowFixture f;
        QVERIFY(missingFontNotice(f.window->font()).isEmpty());
        QVERIFY(missingFontNotice(QFont(QStringLiteral("Liberation Sans"))).isEmpty());
        bool wrote = true;
        QCOMPARE(written(f.window->font(), wrote), QByteArray());
        QVERIFY(!wrote);
    }

    void withoutFonts()
    {
        if (!qEnvironmentVariableIsSet("PENNAVENTA_TEST_NO_FONTS"))
            QSKIP("run with the machine's fonts");
        const QFont system(QStringLiteral("Liberation Sans"));
        QVERIFY(!missingFontNotice(system).isEmpty());
        bool wrote = false;
        const QByteArray first = written(system, wrote);
        QVERIFY(wrote);
        QVERIFY(first.startsWith("pennaventa: Keine Schrift gefunden"));
        QCOMPARE(first.count('\n'), 1);
        QVERIFY(first.endsWith('\n'));
        // Once per process, however often the start-up asks.
        QCOMPARE(written(system, wrote), QByteArray());
        QVERIFY(!wrote);
    }
};

QTEST_MAIN(FontNoticeTest)
#include "font_notice_test.moc"
