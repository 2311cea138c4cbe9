// What one key typed at the end of a long text costs: S_Endkapital is the one
// field without a length limit, so its text can grow to thousands of
// characters. Each iteration is two keys at the end of the text (a digit,
// then Backspace), so the length stays at the argument; "Tasten/s" counts
// keys per second.
//
// - Fenster: the real window (FieldEdit, the form's key handler and text
//   change), keys sent as the window system sends them.
// - QLineEdit: a plain QLineEdit with the same font and keys: what Qt itself
//   spends on a change (it lays out the whole line again), the floor for the
//   window.
// - Formular: the form alone, called as the window calls it.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "field_edit.h"
#include "main_window.h"
#include "page_tabs.h"
#include "window_bench_support.h"

namespace {

using pv::bench::heute;
using pv::bench::Stumm;

void zaehle(benchmark::State& state)
{
    state.counters["Tasten/s"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["je_Taste"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void druecke(QWidget& w, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &up);
}

void tippeUndLoesche(benchmark::State& state, QLineEdit& e)
{
    const qsizetype laenge = e.text().size();
    e.setFocus(Qt::TabFocusReason);
    e.end(false);
    for (auto _ : state) {
        druecke(e, Qt::Key_1, QStringLiteral("1"));
        druecke(e, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    if (e.text().size() != laenge)
        state.SkipWithError("the keys did not arrive as typed");
    zaehle(state);
}

void Fenster(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    w.show();
    w.activate();
    w.formular()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    w.form().Sparen.S_Endkapital.setText(std::u16string(static_cast<std::size_t>(state.range(0)), u'1'));
    tippeUndLoesche(state, *w.field("S_Endkapital"));
    if (w.form().Sparen.S_Endkapital.text().size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the form's text is not the widget's");
}
BENCHMARK(Fenster)->Arg(1000)->Arg(32000)->Unit(benchmark::kMicrosecond);

void QLineEditAllein(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm); // for the same font
    QLineEdit e;
    e.setFont(w.field("S_Endkapital")->font());
    e.setMaxLength(32767);
    e.setText(QString(state.range(0), QLatin1Char('1')));
    e.show();
    QCoreApplication::processEvents();
    tippeUndLoesche(state, e);
}
BENCHMARK(QLineEditAllein)->Arg(1000)->Arg(32000)->Unit(benchmark::kMicrosecond);

void Formular(benchmark::State& state)
{
    Stumm stumm;
    pv::THauptFenster form(heute, stumm);
    form.FormActivate();
    pv::Edit& e = form.Sparen.S_Endkapital;
    std::u16string text(static_cast<std::size_t>(state.range(0)), u'1'); // the widget's text
    e.setText(text);
    for (auto _ : state) {
        char16_t taste = u'1';
        form.taste(e, taste);
        text.push_back(taste);
        form.textGeaendert(e, text);
        taste = 8;
        form.taste(e, taste);
        text.pop_back();
        form.textGeaendert(e, text);
    }
    if (e.text() != text)
        state.SkipWithError("the form's text is not the widget's");
    zaehle(state);
}
BENCHMARK(Formular)->Arg(1000)->Arg(32000)->Unit(benchmark::kMicrosecond);

} // namespace
