// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/disseny.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace disseny {

namespace {

// Measures the widgets of a window against their own fonts, geometry and palettes, and reports
// each finding as a line of text. Retalls, LletresMesPetites and ContrastsFebles walk the list
// that Mostrats gathers; CerclesFebles looks up the radio buttons itself and judges their grabbed
// pixels. Both colour checks come down to Contrast, the ratio of two Luminancia values. Nothing is
// remembered between calls: sizes and colours are read as they stand, so the window must be laid
// out, and for CerclesFebles shown, beforehand.
QString Nom(const QWidget& w)
{
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        text = b->text();
    if (w.objectName().isEmpty())
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(w.metaObject()->className()), text);
    return w.objectName();
}

QString Mida(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The part of a scroll area that shows what it holds; what it holds may run
// past it, and scrolls.
bool EsVisor(const QWidget& w)
{
    // A window without a parent gives a null cast and so false. Comparing with viewport() tells
    // the visor from the area's other children, such as its scroll bars.
    auto* area = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return area && area->viewport() == &w;
}

// Qt's own parts (menu bars, a field's buttons, size grips) are laid out by
// Qt; the checks are about the program's controls, those a scroll area holds
// included.
bool EsDelPrograma(const QWidget& w, const QWidget& finestra)
{
    // Climbs from the control to just below the window, so one Qt part among the holders rules out
    // everything inside it.
    for (const QWidget* v = &w; v && v != &finestra; v = v->parentWidget()) {
        // Qt names a scroll area's viewport with the "qt_" prefix; unless it is skipped as a
        // holder, the test below would drop every control inside the area. The viewport itself, as
        // `w`, is still dropped.
        if (v != &w && EsVisor(*v))
            continue;
        if (v->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QMenu*>(v) ||
            qobject_cast<const QMenuBar*>(v))
            return false;
        // The field counts as a control; what lies inside it, such as its clear button, does not.
        if (v != &w && qobject_cast<const QLineEdit*>(v))
            return false;
    }
    return true;
}

// The size a control's text needs against the room the control gives it.
std::optional<QString> TextNoHiCap(const QWidget& w)
{
    const QFontMetrics fm = w.fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty())
            return std::nullopt;
        const QRect lloc =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // With word wrap the text is broken at the room's width, so a lack of room shows mostly as
        // height: three lines of 16 pixels need 48 and fail in a room of 40. Without it, a long
        // line shows as width.
        const int flags = l->alignment() | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect cal = fm.boundingRect(lloc, flags, l->text());
        if (cal.width() > lloc.width() || cal.height() > lloc.height())
            return QStringLiteral("text \"%1\" needs %2, has %3")
                .arg(l->text(), Mida(cal.size()), Mida(lloc.size()));
        return std::nullopt;
    }
    if (auto* t = qobject_cast<const QToolButton*>(&w)) {
        // An icon-only button draws no text, so it leaves before its size hint is compared.
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
    }
    // A button needs what its style asks for to draw its text and glyph whole
    // with its own padding, which differs from style to style: its size hint.
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
            return QStringLiteral("text \"%1\" needs %2, has %3")
                .arg(b->text(), Mida(b->sizeHint()), Mida(b->size()));
        return std::nullopt;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        // The option is filled by hand because QGroupBox's own initStyleOption() is protected. The
        // style needs the title and the font metrics in it to place the label.
        QStyleOptionGroupBox opcio;
        opcio.initFrom(g);
        opcio.text = g->title();
        opcio.lineWidth = 1;
        opcio.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titol =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opcio, QStyle::SC_GroupBoxLabel, g);
        if (!g->rect().contains(titol))
            return QStringLiteral("title \"%1\" lies at %2,%3 %4, the box is %5")
                .arg(g->title())
                .arg(titol.x())
                .arg(titol.y())
                .arg(Mida(titol.size()), Mida(g->size()));
        // This hint takes in the layout inside the box as well as the title, so a box squeezed
        // below what its contents need is found even when its title fits.
        const QSize minim = g->minimumSizeHint();
        if (minim.width() > g->width() || minim.height() > g->height())
            return QStringLiteral("box \"%1\" needs %2, has %3")
                .arg(g->title(), Mida(minim), Mida(g->size()));
        return std::nullopt;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
        QStyleOptionFrame opcio;
        opcio.initFrom(e);
        // A field without a frame gets a width of 0, or the style would take a border that is not
        // drawn out of the text's room.
        opcio.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // Qt keeps two pixels each side between the frame and the text.
        const QRect lloc = e->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &opcio, e)
                               .adjusted(2, 0, -2, 0);
        // Measures the text typed or set, not the placeholder. With contents 60 pixels wide, 56
        // are left after the two pixels each side, so a text of 58 is reported; an empty field can
        // fail by its height alone.
        const QSize cal(fm.horizontalAdvance(e->text()), fm.height());
        if (cal.width() > lloc.width() || cal.height() > lloc.height())
            return QStringLiteral("text \"%1\" needs %2, has %3")
                .arg(e->text(), Mida(cal), Mida(lloc.size()));
    }
    return std::nullopt;
}

// The first holder (parent, grandparent, ... window) that the control
// reaches past, and so is cut by. Past the top or bottom of a scroll area it
// is not cut: it scrolls; but a scroll area never scrolls sideways.
std::optional<QString> Sobresurt(const QWidget& w, const QWidget& finestra)
{
    for (const QWidget* v = w.parentWidget(); v; v = v->parentWidget()) {
        // The control's rectangle in the coordinates of the holder `v`, so that it can be compared
        // with that holder's own rect().
        const QRect lloc(w.mapTo(v, QPoint(0, 0)), w.size());
        // QRect::right() is the last pixel inside, on both sides of the comparison: a control 100
        // wide at x 0 in a visor 100 wide ends at 99 in both and is not cut.
        const bool tallat = EsVisor(*v) ? lloc.left() < 0 || lloc.right() > v->rect().right()
                                        : !v->rect().contains(lloc);
        if (tallat)
            return QStringLiteral("reaches past %1: at %2,%3 %4 in %5")
                .arg(v == &finestra ? QStringLiteral("its window") : Nom(*v))
                .arg(lloc.x())
                .arg(lloc.y())
                .arg(Mida(lloc.size()), Mida(v->size()));
        // The scroll area itself is checked as a control of its own.
        if (v == &finestra || EsVisor(*v))
            break;
    }
    return std::nullopt;
}

QList<const QWidget*> Mostrats(const QWidget& finestra)
{
    QList<const QWidget*> llista;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if the window did, so this also works
        // before the window is shown. Child windows are left out, as they are not laid out inside
        // this one.
        if (w->isVisibleTo(&finestra) && !w->isWindow() && EsDelPrograma(*w, finestra))
            llista << w;
    }
    return llista;
}

double Luminancia(const QColor& c)
{
    // Undoes the sRGB curve, as the weights below apply to linear light: a channel of 0x80, about
    // 0.502, becomes about 0.216. The weights add up to 1, so white gives 1 and black 0.
    auto canal = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// The colour behind a control: the nearest holder that paints its own
// background, or the window.
QColor Fons(const QWidget& w)
{
    const QWidget* v = &w;
    // The climb ends at the window at the latest, since a widget without a parent is one; `v`
    // therefore does not become null.
    while (!v->isWindow() && !v->autoFillBackground())
        v = v->parentWidget();
    return v->palette().color(v->backgroundRole());
}

} // namespace

QStringList Retalls(const QWidget& finestra)
{
    QStringList defectes;
    const QList<const QWidget*> mostrats = Mostrats(finestra);
    for (const QWidget* w : mostrats) {
        // Text and position are checked apart, so one control may give two lines.
        if (auto error = TextNoHiCap(*w))
            defectes << QStringLiteral("%1: %2").arg(Nom(*w), *error);
        if (auto error = Sobresurt(*w, finestra))
            defectes << QStringLiteral("%1: %2").arg(Nom(*w), *error);
    }
    for (qsizetype i = 0; i < mostrats.size(); ++i) {
        // Starting at i + 1 takes each pair once and no control with itself.
        for (qsizetype j = i + 1; j < mostrats.size(); ++j) {
            const QWidget* a = mostrats[i];
            const QWidget* b = mostrats[j];
            // geometry() is in the parent's coordinates, so it can be compared between siblings
            // alone. Two siblings 100 wide at x 0 and x 100 touch without sharing a pixel and
            // pass; at x 99 the second is reported.
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                defectes << QStringLiteral("%1 and %2 lie over each other").arg(Nom(*a), Nom(*b));
        }
    }
    return defectes;
}

QStringList LletresMesPetites(const QWidget& finestra)
{
    QStringList petites;
    const qreal usual = QApplication::font().pointSizeF();
    for (const QWidget* w : Mostrats(finestra)) {
        const bool teText = qobject_cast<const QLabel*>(w) ||
                            qobject_cast<const QAbstractButton*>(w) ||
                            qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w);
        // pointSizeF() is -1 for a font set in pixels, so such a font is reported whenever the
        // application's font has a point size.
        if (teText && w->font().pointSizeF() < usual)
            petites << QStringLiteral("%1: %2 pt, the desktop's font is %3 pt")
                           .arg(Nom(*w))
                           .arg(w->font().pointSizeF())
                           .arg(usual);
    }
    return petites;
}

QPalette PaletaFosca()
{
    QPalette p;
    const QColor fons(0x2b, 0x2b, 0x2b);
    const QColor text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, fons);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, fons);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, fons);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    // These must come after the calls above: setColor() without a group writes all the groups, and
    // would overwrite the disabled greys. On the window colour this grey gives about 3.6:1,
    // against about 12.2:1 for the normal text.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ContrastDelDibuix(const QImage& imatge, const QColor& fons)
{
    // 1 is the ratio of a colour with itself, so an empty or wholly transparent image answers 1.
    double maxim = 1;
    // This format keeps colours not yet multiplied by their alpha, which the blend below counts
    // on; premultiplied ones would be weighted twice.
    const QImage rgba = imatge.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgba.height(); ++y) {
        for (int x = 0; x < rgba.width(); ++x) {
            const QColor c = QColor::fromRgba(rgba.pixel(x, y));
            const double a = c.alphaF();
            // Lays the pixel over `fons` by its alpha. Black at alpha 0.5 over white becomes mid
            // grey, about 4:1 rather than 21:1.
            const QColor damunt = QColor::fromRgbF(c.redF() * a + fons.redF() * (1 - a),
                                                   c.greenF() * a + fons.greenF() * (1 - a),
                                                   c.blueF() * a + fons.blueF() * (1 - a));
            // The strongest pixel decides, so the faint smoothed edges of a line do not lower the
            // result.
            maxim = std::max(maxim, Contrast(damunt, fons));
        }
    }
    return maxim;
}

QStringList CerclesFebles(const QWidget& finestra, double minim)
{
    QStringList febles;
    for (QRadioButton* boto : finestra.findChildren<QRadioButton*>()) {
        // isVisible() needs the window to be really on show, unlike the test in Mostrats; for a
        // hidden window the list is empty. A checked button is passed over because its mark would
        // add a contrast of its own to the ring's.
        if (!boto->isVisible() || boto->isChecked())
            continue;
        QStyleOptionButton opcio;
        opcio.initFrom(boto);
        const QRect cercle =
            boto->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcio, boto);
        // Grabs the indicator's rectangle alone, so that the button's text cannot lend its
        // contrast to the circle.
        const double contrast = ContrastDelDibuix(boto->grab(cercle).toImage(),
                                                  boto->palette().color(QPalette::Window));
        if (contrast < minim)
            febles.append(
                QStringLiteral("the empty circle of %1: %2:1").arg(boto->text()).arg(contrast));
    }
    return febles;
}

QStringList ContrastsFebles(const QWidget& finestra, double minim)
{
    QStringList febles;
    for (const QWidget* w : Mostrats(finestra)) {
        // The style may settle a widget's palette when it polishes it, which can still be pending
        // for one that has not been shown; the colours are read after that.
        const_cast<QWidget*>(w)->ensurePolished();
        QColor text;
        QColor fons;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty())
                continue;
            text = l->palette().color(l->foregroundRole());
            fons = Fons(*l);
        } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
            // A push button has a face of its own, so its text is judged against the Button colour
            // and not against its holder. This branch must precede the QAbstractButton one, which
            // would match it too.
            text = b->palette().color(QPalette::ButtonText);
            fons = b->palette().color(QPalette::Button);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            text = b->palette().color(b->foregroundRole());
            fons = Fons(*b);
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            text = g->palette().color(QPalette::WindowText);
            fons = Fons(*g);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            text = e->palette().color(QPalette::Text);
            // A field's text lies on its Base colour, whatever its holder's background.
            fons = e->palette().color(QPalette::Base);
        } else {
            continue;
        }
        // Both colours come from palettes, not from drawn pixels. The text #eeeeee on #2b2b2b of
        // PaletaFosca gives 12.20 and passes the default minimum.
        const double rati = Contrast(text, fons);
        if (rati < minim)
            febles << QStringLiteral("%1: %2 on %3 is %4:1")
                          .arg(Nom(*w), text.name(), fons.name())
                          .arg(rati, 0, 'f', 2);
    }
    return febles;
}

} // namespace disseny
