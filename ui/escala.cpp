// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/escala.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace xifrolet::ui {

namespace {

int EscalaEnUs = 100;
constexpr const char* MidaDesitjada = "xifrolet-mida-desitjada";
constexpr const char* MidaDonada = "xifrolet-mida-donada";
constexpr const char* SegueixEscala = "xifrolet-segueix-escala";
QFont LletraUsual; // the application's font while at the usual size
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> Avisos;

int Escalat(int pixels, double factor)
{
    return qRound(pixels * factor);
}

QSize Escalada(const QSize& mida, double factor)
{
    return {Escalat(mida.width(), factor), Escalat(mida.height(), factor)};
}

// What a window's design measures in pixels, as it was before it was first
// scaled: each size is worked out from these, so that going up and down the
// steps never drifts.
class MidesDeDisseny : public QObject {
public:
    static constexpr const char* Nom = "xifrolet-mides-de-disseny";

    explicit MidesDeDisseny(QWidget& finestra) : QObject(&finestra)
    {
        setObjectName(QLatin1String(Nom));
        for (QLayout* disposicio : finestra.findChildren<QLayout*>()) {
            // The main window's own frame of bars and a central widget.
            if (qobject_cast<QMainWindow*>(disposicio->parent()))
                continue;
            auto* graella = qobject_cast<QGridLayout*>(disposicio);
            m_disposicions.push_back(
                {disposicio, disposicio->contentsMargins(),
                 graella ? graella->horizontalSpacing() : disposicio->spacing(),
                 graella ? graella->verticalSpacing() : disposicio->spacing()});
            for (int i = 0; i < disposicio->count(); ++i) {
                if (QSpacerItem* espai = disposicio->itemAt(i)->spacerItem())
                    m_espais.push_back({disposicio, espai, espai->sizeHint(), espai->sizePolicy()});
            }
        }
        for (QWidget* control : finestra.findChildren<QWidget*>()) {
            if (control->isWindow())
                continue;
            Control mides{control, control->minimumSize(), {}, {}};
            if (auto* boto = qobject_cast<QAbstractButton*>(control))
                mides.icona = boto->iconSize();
            mides.disseny = control->property("midaDeDisseny").toSize();
            m_controls.push_back(mides);
        }
    }

    void Aplica(double factor)
    {
        for (const Disposicio& d : m_disposicions) {
            if (!d.disposicio)
                continue;
            const QMargins& m = d.marges;
            d.disposicio->setContentsMargins(Escalat(m.left(), factor), Escalat(m.top(), factor),
                                             Escalat(m.right(), factor),
                                             Escalat(m.bottom(), factor));
            // A negative spacing is the style's to choose, control by control.
            if (auto* graella = qobject_cast<QGridLayout*>(d.disposicio)) {
                if (d.horitzontal >= 0)
                    graella->setHorizontalSpacing(Escalat(d.horitzontal, factor));
                if (d.vertical >= 0)
                    graella->setVerticalSpacing(Escalat(d.vertical, factor));
            } else if (d.horitzontal >= 0) {
                d.disposicio->setSpacing(Escalat(d.horitzontal, factor));
            }
        }
        for (const Espai& e : m_espais) {
            if (!e.disposicio)
                continue;
            const QSize mida = Escalada(e.mida, factor);
            e.espai->changeSize(mida.width(), mida.height(), e.politica.horizontalPolicy(),
                                e.politica.verticalPolicy());
            e.disposicio->invalidate();
        }
        for (const Control& c : m_controls) {
            if (!c.control)
                continue;
            if (!c.minima.isNull())
                c.control->setMinimumSize(Escalada(c.minima, factor));
            if (c.icona.isValid())
                static_cast<QAbstractButton*>(c.control.get())
                    ->setIconSize(Escalada(c.icona, factor));
            if (c.disseny.isValid())
                c.control->setProperty("midaDeDisseny", Escalada(c.disseny, factor));
        }
    }

private:
    struct Disposicio {
        QPointer<QLayout> disposicio;
        QMargins marges;
        int horitzontal;
        int vertical;
    };
    struct Espai {
        QPointer<QLayout> disposicio; // which owns the spacer
        QSpacerItem* espai;
        QSize mida;
        QSizePolicy politica;
    };
    struct Control {
        QPointer<QWidget> control;
        QSize minima;
        QSize icona;
        QSize disseny;
    };
    std::vector<Disposicio> m_disposicions;
    std::vector<Espai> m_espais;
    std::vector<Control> m_controls;
};

bool RedimensionaDesDe(QWidget& finestra, double proporcio, const QSize& abans);

// What holds the window's layout: a main window's central widget.
QWidget* Contingut(QWidget& finestra)
{
    if (auto* principal = qobject_cast<QMainWindow*>(&finestra))
        return principal->centralWidget();
    return &finestra;
}

// The height the window's contents need at `amplada`, lines that wrap
// needing more the narrower it is.
int AlcadaNecessaria(QWidget& finestra, const QSize& minima, int amplada)
{
    QWidget* contingut = Contingut(finestra);
    if (!contingut->layout()->hasHeightForWidth())
        return minima.height();
    const QSize vora = finestra.size() - contingut->size();
    return std::max(minima.height(),
                    contingut->layout()->totalHeightForWidth(amplada - vora.width()) +
                        vora.height());
}

QMargins MarcMinim;
QMargins MarcVist; // the last frame a window had

QMargins MarcMostrat(const QWidget& finestra)
{
    const QRect marc = finestra.frameGeometry();
    const QRect dins = finestra.geometry();
    return {dins.left() - marc.left(), dins.top() - marc.top(), marc.right() - dins.right(),
            marc.bottom() - dins.bottom()};
}

QMargins MesGran(const QMargins& a, const QMargins& b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

// The largest size the window may have: the screen's available area less
// its frame.
QSize MidaMaxima(const QWidget& finestra)
{
    const QMargins marc = Marc(finestra);
    return finestra.screen()->availableGeometry().size().shrunkBy(marc);
}

bool AmbDisposicio(QWidget& finestra)
{
    const QWidget* contingut = Contingut(finestra);
    return contingut && contingut->layout() && finestra.layout();
}

// Whether the window, as its contents stand now, fits on the screen's
// available area with its frame, at its widest.
bool HiCabria(QWidget& finestra)
{
    if (!AmbDisposicio(finestra))
        return true;
    const QSize minima = MidaMinima(finestra);
    const QSize maxima = MidaMaxima(finestra);
    return minima.width() <= maxima.width() &&
           AlcadaNecessaria(finestra, minima, maxima.width()) <= maxima.height();
}

// A window of fixed size, as the About box, is fixed again at its new size.
void Redimensiona(QWidget& finestra, const QSize& mida)
{
    if (finestra.minimumSize() == finestra.maximumSize())
        finestra.setFixedSize(mida);
    else
        finestra.resize(mida);
}

} // namespace

int Escala()
{
    return EscalaEnUs;
}

void PosaEscala(int percent)
{
    if (percent == EscalaEnUs)
        return;
    if (EscalaEnUs == 100)
        LletraUsual = QApplication::font();
    EscalaEnUs = percent;
    QFont lletra = LletraUsual;
    const double factor = percent / 100.0;
    if (lletra.pointSizeF() > 0)
        lletra.setPointSizeF(lletra.pointSizeF() * factor);
    else
        lletra.setPixelSize(Escalat(lletra.pixelSize(), factor));
    QApplication::setFont(lletra);
    // Qt tells only the windows, which hand the new font down to what has no
    // font of its own; the texts that stand out from it work theirs out again
    // when they hear of it, as Qt tells them when the style sets class fonts.
    QEvent canvi(QEvent::ApplicationFontChange);
    for (QWidget* control : QApplication::allWidgets()) {
        if (!control->isWindow())
            QCoreApplication::sendEvent(control, &canvi);
    }
}

void AplicaEscala(QWidget& finestra)
{
    auto* mides = static_cast<MidesDeDisseny*>(finestra.findChild<QObject*>(
        QLatin1String(MidesDeDisseny::Nom), Qt::FindDirectChildrenOnly));
    if (!mides) {
        if (EscalaEnUs == 100)
            return;
        mides = new MidesDeDisseny(finestra);
    }
    mides->Aplica(EscalaEnUs / 100.0);
}

void SegueixLEscala(QWidget& finestra)
{
    finestra.setProperty(SegueixEscala, true);
}

bool EsDeLEscala(const QWidget& finestra)
{
    return finestra.property(SegueixEscala).toBool();
}

namespace {

// Brings the program to `percent`, as CanviaEscala, or only tries whether
// it would fit there and goes back.
bool Prova(int percent, bool queda)
{
    const int abans = EscalaEnUs;
    if (percent == abans)
        return true;
    std::vector<std::pair<QPointer<QWidget>, QSize>> finestres;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (EsDeLEscala(*finestra))
            finestres.emplace_back(finestra, finestra->size());
    }
    PosaEscala(percent);
    // A window's sizes settle only once its layouts have been worked out
    // again at the new font: each is measured once before any is resized,
    // which may have made it larger already.
    for (const auto& [finestra, mida] : finestres) {
        AplicaEscala(*finestra);
        MidaMinima(*finestra);
    }
    // Only the windows on the screen decide: one closed for now, as the help
    // often is, is fitted to the screen when it opens again.
    bool cap = true;
    for (const auto& [finestra, mida] : finestres) {
        const bool hiCapAquesta = queda
                                      ? RedimensionaDesDe(*finestra, double(percent) / abans, mida)
                                      : HiCabria(*finestra);
        cap = (hiCapAquesta || !finestra->isVisible()) && cap;
    }
    if (queda && (cap || percent < abans)) {
        std::erase_if(Avisos, [](const auto& avis) { return !avis.first; });
        for (const auto& [context, accio] : Avisos)
            accio();
        return true;
    }
    // Measuring them made the windows as large as that size needs.
    PosaEscala(abans);
    for (const auto& [finestra, mida] : finestres) {
        AplicaEscala(*finestra);
        MidaMinima(*finestra);
        Redimensiona(*finestra, mida);
    }
    return cap;
}

} // namespace

bool CanviaEscala(int percent)
{
    return Prova(percent, true);
}

void DespresDeCanviar(QObject& context, std::function<void()> accio)
{
    Avisos.emplace_back(&context, std::move(accio));
}

bool HiCap(int percent)
{
    return Prova(percent, false);
}

QSize MidaMinima(QWidget& finestra)
{
    // A new font reaches some controls' sizes only through events Qt posts;
    // measured before they arrive, a window that shrinks stays too wide.
    QCoreApplication::sendPostedEvents();
    // Each layout works its sizes out again once activated, the central
    // widget's first, which then tells the main window's.
    if (auto* principal = qobject_cast<QMainWindow*>(&finestra)) {
        if (QWidget* contingut = principal->centralWidget(); contingut && contingut->layout())
            contingut->layout()->activate();
    }
    if (finestra.layout())
        finestra.layout()->activate();
    return finestra.minimumSizeHint();
}

bool RedimensionaAEscala(QWidget& finestra, double proporcio)
{
    return RedimensionaDesDe(finestra, proporcio, finestra.size());
}

namespace {

bool RedimensionaDesDe(QWidget& finestra, double proporcio, const QSize& abans)
{
    if (!AmbDisposicio(finestra))
        return true;
    // A window the screen held back grows from the size it would have had,
    // so that coming back down the steps brings back the size it had. Read
    // before measuring, which makes the window as large as it must be.
    QSizeF desitjada = abans;
    if (finestra.property(MidaDonada).toSize() == abans)
        desitjada = finestra.property(MidaDesitjada).toSizeF();
    desitjada *= proporcio;
    const QSize minima = MidaMinima(finestra);
    const QSize maxima = MidaMaxima(finestra);
    if (minima.width() > maxima.width())
        return false;
    int amplada = std::clamp(qRound(desitjada.width()), minima.width(), maxima.width());
    int necessaria = AlcadaNecessaria(finestra, minima, amplada);
    // Too tall: wider, lines that wrap take fewer.
    if (necessaria > maxima.height()) {
        amplada = maxima.width();
        necessaria = AlcadaNecessaria(finestra, minima, amplada);
    }
    if (necessaria > maxima.height())
        return false;
    const int alcada = std::clamp(qRound(desitjada.height()), necessaria, maxima.height());
    Redimensiona(finestra, {amplada, alcada});
    finestra.setProperty(MidaDesitjada, desitjada);
    finestra.setProperty(MidaDonada, QSize(amplada, alcada));
    // Grown past the right or the bottom edge, it comes back in.
    DinsDeLaPantalla(finestra, {amplada, alcada});
    return true;
}

} // namespace

QMargins Marc(const QWidget& finestra)
{
    QMargins marc = MarcMostrat(finestra);
    if (marc.isNull()) {
        for (const QWidget* altra : QApplication::topLevelWidgets()) {
            if (altra != &finestra && altra->isVisible())
                marc = MesGran(marc, MarcMostrat(*altra));
        }
    }
    // A window that has closed, as the dialogs before the main window.
    if (marc.isNull())
        marc = MarcVist;
    else
        MarcVist = marc;
    if (marc.isNull()) {
        const QStyle* estil = finestra.style();
        const int vora = estil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
        marc = {vora, estil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra) + vora,
                vora, vora};
    }
    return MesGran(marc, MarcMinim);
}

void PosaMarcMinim(const QMargins& marc)
{
    MarcMinim = marc;
}

void DinsDeLaPantalla(QWidget& finestra, const QSize& mida)
{
    const QScreen* pantalla = finestra.screen();
    if (!pantalla)
        return;
    const QRect lloc = pantalla->availableGeometry();
    // A window's position is its frame's, once it has one and before.
    const QRect ocupa(finestra.pos(), mida.grownBy(Marc(finestra)));
    const QPoint dins(
        std::max(lloc.left(), std::min(ocupa.left(), lloc.right() + 1 - ocupa.width())),
        std::max(lloc.top(), std::min(ocupa.top(), lloc.bottom() + 1 - ocupa.height())));
    if (dins != ocupa.topLeft())
        finestra.move(dins);
}

} // namespace xifrolet::ui
