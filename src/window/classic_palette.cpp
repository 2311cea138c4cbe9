/*
 * Builds a fixed light palette from a table of colour roles. Each role gets one colour for both
 * the active and inactive groups, so a window looks the same with or without focus, and a second
 * colour for the disabled group.
 */
#include "classic_palette.h"

namespace pv {

QPalette classicPalette()
{
    // The light palette Qt's own style gives a desktop without a theme.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, disabled;
    };
    // The values are QRgb, ARGB with the alpha byte on top. Every role is opaque (0xff) except
    // PlaceholderText, which is black at alpha 0x80.
    static constexpr Role Roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette p;
    for (const Role& r : Roles) {
        p.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        p.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        p.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return p;
}

} // namespace pv
