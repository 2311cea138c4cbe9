/*
 * Reads today's local date from Qt as a Datum.
 */
#include "system_clock.h"

#include <QDate>

namespace pv {

Datum systemDate()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace pv
