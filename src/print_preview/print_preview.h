#pragma once
// The one entry point of the print preview module. The module carries the
// only use of Qt's print support library, so the program itself never loads
// that library at start: most users never print, and loading and relocating
// it costs every start memory and time. The program loads the module with
// QLibrary on the first "Drucken…" (see print_preview_loader.h).
//
// Plain C linkage and plain pointers: the program finds the entry by its
// name. Program and module come from the same build, so the Qt types passed
// are the same on both sides.

class QPagedPaintDevice;
class QString;
class QWidget;

extern "C" {

// Paints the whole document on `device` (a printer or its preview), page
// after page; `context` is what the caller passed along with it.
using PrintPreviewPaint = void (*)(void* context, QPagedPaintDevice* device);

// Shows the print preview of an A4 document at print resolution, modal over
// `parent`, titled "`title` – Druckvorschau", and returns when the user
// closes it. Every time the preview needs the pages (at the start, after a
// change of the page setup, on printing) it calls `paint`.
using PrintPreviewEntry = void (*)(QWidget* parent, const QString* title, PrintPreviewPaint paint,
                                   void* context);
}

// The name under which the module exports its PrintPreviewEntry.
inline constexpr char printPreviewEntryName[] = "pennaventa_print_preview";
