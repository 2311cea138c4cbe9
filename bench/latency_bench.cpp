// Keystroke to screen: how long after a key reaches the window every field it
// changed has been painted again. Never run as a test.
//
//   pennaventa_latency_bench [SAMPLES]            (offscreen, default 2000)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb pennaventa_latency_bench
//
// Each sample is one key (Backspace, or the erased character typed again),
// delivered to the window as the window system delivers it (through its
// QWindow to the focused edit, key press and release). The clock stops when
// the event loop has run until every edit whose text the key changed, and
// the edit typed into, has received its paint event and the loop returned:
// by then the window's backing store holds the new pixels and has been
// flushed to the platform (on xcb: sent to the X server). The samples of a
// case are sorted; the median, the 99th percentile and the slowest are
// printed, by the clock and as the main thread's processor time (which
// leaves out the time the process waited for a processor on a busy machine).
// Faults are counted, not shown: a message box would wait for the user.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "field_edit.h"
#include "main_window.h"
#include "page_tabs.h"
#include "window_bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using Eingaben = std::vector<std::pair<const char*, const char*>>;

using pv::bench::Stumm;

// Notes which edits received a paint event.
class PaintWatch : public QObject {
public:
    std::set<const QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

struct Fall {
    const char* name;
    const char* feld;
    Eingaben eingaben;
};

// Everyday inputs, and the dearest a user can reach by typing or pasting.
const Eingaben Sparen{
    {"S_Startkapital", "1000"}, {"S_Rate", "100"}, {"S_Zins", "3"}, {"S_Jahre", "10"}, {"S_Monate", "6"}};
const Eingaben Rente{{"R_jj2", "12"}, {"R_mm2", "11"}, {"R_Kaufkurs", "98.5"}, {"R_Nominalzins", "5.5"}};
// A pasted "-1" is 65535 as a 16-bit whole number: a power with 65535 multiplications.
const Eingaben KreditLang{{"K_Jahre", "-1"}, {"K_Monate", "11"}, {"K_Zins", "0.001"}};
const Eingaben SparenLang{{"S_Startkapital", "1000"},
                          {"S_Rate", "100"},
                          {"S_Zins", "0.001"},
                          {"S_Jahre", "-1"},
                          {"S_Monate", "-1"}};
// Quote 0 has no yield: the iteration runs away until a double overflows.
const Eingaben RenteKursNull{{"R_tt1", "00"},     {"R_mm1", "00"},           {"R_jj1", "00"},
                             {"R_tt2", "01"},     {"R_mm2", "00"},           {"R_jj2", "01"},
                             {"R_Kaufkurs", "0"}, {"R_Nominalzins", "0.001"}};
const Eingaben RenteHundertJahre{{"R_tt1", "00"},     {"R_mm1", "00"},           {"R_jj1", "00"},
                                 {"R_tt2", "30"},     {"R_mm2", "12"},           {"R_jj2", "99"},
                                 {"R_Kaufkurs", "0"}, {"R_Nominalzins", "0.001"}};

const std::vector<Fall> Faelle{
    {"Kredit: K_Summe, everyday", "K_Summe", {}},
    {"Sparen: S_Rate, everyday", "S_Rate", Sparen},
    {"Rente: R_Nominalzins, everyday", "R_Nominalzins", Rente},
    {"Kredit: K_Summe at 65535 months", "K_Summe", KreditLang},
    {"Sparen: S_Zins at 65535 years", "S_Zins", SparenLang},
    {"Rente: R_Nominalzins at quote 0, 1 year", "R_Nominalzins", RenteKursNull},
    {"Rente: R_Nominalzins at quote 0, 100 years", "R_Nominalzins", RenteHundertJahre},
};

void paste(pv::FieldEdit& e, const char* text)
{
    e.setFocus(Qt::TabFocusReason);
    e.selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    e.pasteFromClipboard();
    QCoreApplication::processEvents();
}

void showPageOf(pv::MainWindow& w, pv::FieldEdit& e)
{
    const int page = w.pageIndexOf(&e);
    if (page != w.formular()->currentIndex())
        w.formular()->setCurrentIndex(page);
    QCoreApplication::processEvents();
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double h = (static_cast<double>(v.size()) - 1) * q;
    const auto l = static_cast<std::size_t>(h);
    const std::size_t u = std::min(l + 1, v.size() - 1);
    return v[l] + (h - static_cast<double>(l)) * (v[u] - v[l]);
}

struct Zeit {
    double wand; // wall clock: what the user waits
    double cpu;  // the main thread's processor time: the same minus being preempted
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One key into `e`, timed until every changed edit has been painted.
Zeit timedKey(pv::MainWindow& w, pv::FieldEdit& e, const QList<pv::FieldEdit*>& all, PaintWatch& watch,
              Qt::Key key)
{
    std::vector<QString> before;
    for (pv::FieldEdit* f : all)
        before.push_back(f->text());
    QCoreApplication::processEvents(); // nothing of the previous key left over
    watch.painted.clear();

    const auto start = Clock::now();
    const double cpuStart = threadCpuMs();
    QTest::keyClick(w.windowHandle(), key, Qt::NoModifier);
    std::set<const QObject*> changed{&e};
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i]->text() != before[static_cast<std::size_t>(i)])
            changed.insert(all[i]);
    bool painted = false;
    for (int rounds = 0; rounds < 1000 && !painted; ++rounds) {
        QCoreApplication::processEvents();
        painted = std::includes(watch.painted.begin(), watch.painted.end(), changed.begin(), changed.end());
    }
    if (!painted)
        std::fprintf(stderr, "a changed field was not painted within 1000 rounds of the event loop\n");
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            threadCpuMs() - cpuStart};
}

Qt::Key keyOf(QChar c)
{
    if (c == QLatin1Char('.'))
        return Qt::Key_Period;
    if (c == QLatin1Char('-'))
        return Qt::Key_Minus;
    return Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;

    std::printf("keystroke to screen, %s, %d keys per case (ms)\n",
                qPrintable(QGuiApplication::platformName()), samples);
    std::printf("%-44s %8s %8s %8s %9s %9s  %s\n", "case", "median", "p99", "max", "cpu med", "cpu p99",
                "faults");
    for (const Fall& fall : Faelle) {
        Stumm stumm;
        pv::MainWindow w(pv::bench::heute, stumm);
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) {
            std::fprintf(stderr, "the window did not become active\n");
            return 1;
        }
        for (const auto& [feld, text] : fall.eingaben) {
            pv::FieldEdit* e = w.field(feld);
            showPageOf(w, *e);
            paste(*e, text);
        }
        pv::FieldEdit& e = *w.field(fall.feld);
        showPageOf(w, e);
        e.setFocus(Qt::TabFocusReason);
        e.deselect();
        e.end(false);
        QCoreApplication::processEvents();
        stumm.meldungen = 0;

        PaintWatch watch;
        const QList<pv::FieldEdit*> all = w.findChildren<pv::FieldEdit*>();
        for (pv::FieldEdit* f : all)
            f->installEventFilter(&watch);
        const QString text = e.text();
        const QChar last = text.isEmpty() ? QLatin1Char('0') : text.back();
        std::vector<double> times;
        std::vector<double> cpu;
        for (int i = 0; i < samples; ++i) {
            // Backspace erases the last character, the next key types it again.
            const Zeit t = timedKey(w, e, all, watch, i % 2 == 0 ? Qt::Key_Backspace : keyOf(last));
            times.push_back(t.wand);
            cpu.push_back(t.cpu);
        }
        if (e.text() != text && samples % 2 == 0)
            std::fprintf(stderr, "%s: the text did not come back (%s)\n", fall.name, qPrintable(e.text()));
        std::printf("%-44s %8.3f %8.3f %8.3f %9.3f %9.3f  %ld\n", fall.name, quantile(times, 0.5),
                    quantile(times, 0.99), quantile(times, 1.0), quantile(cpu, 0.5), quantile(cpu, 0.99),
                    stumm.meldungen);
    }
    return 0;
}
