// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/encaix.h"

#include "ui/desplacable.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSizeF>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace xifrolet::ui {

namespace {

// What holds the window's layout: a main window's central widget.
QWidget* Contingut(QWidget& finestra)
{
    if (auto* principal = qobject_cast<QMainWindow*>(&finestra))
        return principal->centralWidget();
    return &finestra;
}

// The window's own, not those of the dialogs it is the parent of.
template <typename T> QList<T*> Propis(const QWidget& finestra)
{
    QList<T*> propis = finestra.findChildren<T*>();
    propis.removeIf([&finestra](const T* control) { return control->window() != &finestra; });
    return propis;
}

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

bool AmbDisposicio(QWidget& finestra)
{
    const QWidget* contingut = Contingut(finestra);
    return contingut && contingut->layout() && finestra.layout();
}

// What the window's texts that scroll could give up of their height: each
// shows all its lines where there is room, and scrolls where there is not.
int SobraDelsDesplacables(const QWidget& finestra)
{
    int sobra = 0;
    for (const Desplacable* area : Propis<Desplacable>(finestra)) {
        if (area->isVisibleTo(&finestra))
            sobra +=
                std::max(0, area->heightForWidth(area->width()) - area->minimumSizeHint().height());
    }
    return sobra;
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

// The largest size the window may have: the screen's available area less
// its frame.
QSize MidaMaxima(const QWidget& finestra)
{
    return finestra.screen()->availableGeometry().size().shrunkBy(Marc(finestra));
}

// The one place a window's size is set. A window of fixed size, as the About
// box, is fixed again at its new size.
void Redimensiona(QWidget& finestra, const QSize& mida)
{
    if (finestra.minimumSize() == finestra.maximumSize())
        finestra.setFixedSize(mida);
    else
        finestra.resize(mida);
}

bool RedimensionaDesDe(QWidget& finestra, double proporcio, const QSize& abans);

} // namespace

// Kept with each window that follows the size, and found there by its class:
// it hears of each change of the size, and remembers the size the window
// would have had where the screen held it back.
class Seguidor : public QObject {
    Q_OBJECT
public:
    Seguidor(QWidget& finestra, std::function<void()> situa)
        : QObject(&finestra), m_finestra(finestra), m_situa(std::move(situa))
    {
        Mida& mida = Mida::DelPrograma();
        connect(&mida, &Mida::Canviant, this, [this] { m_abans = m_finestra.size(); });
        connect(&mida, &Mida::Canviada, this, &Seguidor::Segueix);
    }

    QSizeF desitjada;
    QSize donada;

private:
    void Segueix(int, double proporcio)
    {
        AplicaEscala(m_finestra);
        if (m_situa)
            m_situa();
        else
            RedimensionaDesDe(m_finestra, proporcio, m_abans);
    }

    QWidget& m_finestra;
    std::function<void()> m_situa;
    QSize m_abans;
};

void SegueixLEscala(QWidget& finestra, std::function<void()> situa)
{
    if (!EsDeLEscala(finestra))
        new Seguidor(finestra, std::move(situa));
}

bool EsDeLEscala(const QWidget& finestra)
{
    return finestra.findChild<Seguidor*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

QSize MidaMinima(QWidget& finestra)
{
    // A new font reaches the windows, and then their controls' sizes, only
    // through events Qt posts; measured before they arrive, a window that
    // shrinks stays too wide. Only those: this runs while windows show, and
    // anything else posted, as a call queued for when a dialog has opened,
    // would run before the dialog's own event loop has started.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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

bool HiCabria(QWidget& finestra)
{
    if (!AmbDisposicio(finestra))
        return true;
    const QSize minima = MidaMinima(finestra);
    const QSize maxima = MidaMaxima(finestra);
    return minima.width() <= maxima.width() &&
           AlcadaNecessaria(finestra, minima, maxima.width()) - SobraDelsDesplacables(finestra) <=
               maxima.height();
}

Judici HiCabriaA(QWidget& finestra, int percent)
{
    if (!AmbDisposicio(finestra))
        return Judici::HiCap;
    const double proporcio = double(percent) / Escala();
    const QSize minima = MidaMinima(finestra);
    const QSize maxima = MidaMaxima(finestra);
    // At the new size its lines wrap as they would now at this width.
    const int amplada = std::max(minima.width(), int(maxima.width() / proporcio));
    const int alcada =
        AlcadaNecessaria(finestra, minima, amplada) - SobraDelsDesplacables(finestra);
    if (minima.width() > maxima.width() || alcada > maxima.height())
        return Judici::NoHiCap;
    // Some sizes are rounded up at every step: a few pixels to spare.
    const double marge = 1.03 * proporcio;
    if (minima.width() * marge <= maxima.width() && alcada * marge <= maxima.height())
        return Judici::HiCap;
    return Judici::Dubte;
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
    auto* seguidor = finestra.findChild<Seguidor*>(QString(), Qt::FindDirectChildrenOnly);
    QSizeF desitjada = abans;
    if (seguidor && seguidor->donada == abans)
        desitjada = seguidor->desitjada;
    desitjada *= proporcio;
    // Left as it is where it does not fit, it still remembers the size it
    // would have had: the next step down scales from that, not from the
    // larger size the window was left at, which would grow it past what
    // it needs there.
    const auto recorda = [&](const QSize& donada) {
        if (seguidor) {
            seguidor->desitjada = desitjada;
            seguidor->donada = donada;
        }
    };
    const QSize minima = MidaMinima(finestra);
    const QSize maxima = MidaMaxima(finestra);
    if (minima.width() > maxima.width()) {
        recorda(finestra.size());
        return false;
    }
    int amplada = std::clamp(qRound(desitjada.width()), minima.width(), maxima.width());
    int necessaria = AlcadaNecessaria(finestra, minima, amplada);
    const int sobra = SobraDelsDesplacables(finestra);
    // Too tall: wider, lines that wrap take fewer.
    if (necessaria - sobra > maxima.height()) {
        amplada = maxima.width();
        necessaria = AlcadaNecessaria(finestra, minima, amplada);
    }
    if (necessaria - sobra > maxima.height()) {
        recorda(finestra.size());
        return false;
    }
    necessaria = std::min(necessaria, maxima.height());
    const int alcada = std::clamp(qRound(desitjada.height()), necessaria, maxima.height());
    Redimensiona(finestra, {amplada, alcada});
    recorda({amplada, alcada});
    // Grown past the right or the bottom edge, it comes back in.
    DinsDeLaPantalla(finestra, {amplada, alcada});
    return true;
}

} // namespace

QMargins Marc(const QWidget& finestra)
{
    Mida& mida = Mida::DelPrograma();
    QMargins marc = MarcMostrat(finestra);
    if (marc.isNull()) {
        for (const QWidget* altra : QApplication::topLevelWidgets()) {
            if (altra != &finestra && altra->isVisible())
                marc = MesGran(marc, MarcMostrat(*altra));
        }
    }
    // A window that has closed, as the dialogs before the main window.
    if (marc.isNull())
        marc = mida.marcVist();
    else
        mida.PosaMarcVist(marc);
    if (marc.isNull()) {
        const QStyle* estil = finestra.style();
        const int vora = estil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
        marc = {vora, estil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra) + vora,
                vora, vora};
    }
    return MesGran(marc, mida.marcMinim());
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

void Situa(QWidget& finestra, const QPoint& lloc, const QSize& mida)
{
    Redimensiona(finestra, mida);
    if (lloc != finestra.pos())
        finestra.move(lloc);
}

bool HiCabenProvant(int percent)
{
    Mida& mida = Mida::DelPrograma();
    const int abans = mida.Escala();
    std::vector<std::pair<QPointer<QWidget>, QSize>> finestres;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (EsDeLEscala(*finestra))
            finestres.emplace_back(finestra, finestra->size());
    }
    mida.Posa(percent);
    // A window's sizes settle only once its layouts have been worked out
    // again at the new font: each is measured once before any is judged.
    for (const auto& [finestra, mesura] : finestres) {
        AplicaEscala(*finestra);
        MidaMinima(*finestra);
    }
    bool cap = true;
    for (const auto& [finestra, mesura] : finestres)
        cap = cap && (!finestra->isVisible() || HiCabria(*finestra));
    // Measuring them made the windows as large as that size needs.
    mida.Posa(abans);
    for (const auto& [finestra, mesura] : finestres) {
        AplicaEscala(*finestra);
        MidaMinima(*finestra);
        Redimensiona(*finestra, mesura);
    }
    return cap;
}

namespace {

// Grows the window to what its contents need at its width, word-wrapped
// lines included, whatever the screen: Qt sizes a window for those only when
// it is first shown. Tells whether it grew.
bool Creix(QWidget& finestra)
{
    const QSize minima = MidaMinima(finestra);
    const int amplada = std::max(finestra.width(), minima.width());
    const QSize mida(amplada,
                     std::max(finestra.height(), AlcadaNecessaria(finestra, minima, amplada)));
    if (mida == finestra.size())
        return false;
    Redimensiona(finestra, mida);
    return true;
}

void Encaixa(QWidget& finestra, bool sempre)
{
    if (!finestra.screen() || !AmbDisposicio(finestra))
        return;
    if (!Creix(finestra) && !sempre)
        return;
    // At the program's size, or at the largest step at which it fits.
    Mida& mida = Mida::DelPrograma();
    while (!HiCabria(finestra) && mida.Anterior() && mida.Canvia(mida.Anterior())) {
    }
    // Where even the usual size does not fit, nothing is squeezed: it all
    // shows, past the screen's edge, its corner on the screen.
    if (!RedimensionaDesDe(finestra, 1.0, finestra.size()))
        DinsDeLaPantalla(finestra, finestra.size());
    const QList<Desplacable*> arees = Propis<Desplacable>(finestra);
    if (!arees.isEmpty()) {
        const bool retallada =
            AlcadaNecessaria(finestra, MidaMinima(finestra), finestra.width()) > finestra.height();
        for (Desplacable* area : arees)
            area->setFocusPolicy(retallada ? Qt::StrongFocus : Qt::NoFocus);
    }
    emit mida.Encaixada(&finestra);
}

} // namespace

void CapALaPantalla(QWidget& finestra)
{
    Encaixa(finestra, true);
}

void FesLloc(QWidget& finestra)
{
    Encaixa(finestra, false);
}

void MostraPart(QWidget& part, bool visible)
{
    QWidget& finestra = *part.window();
    const QSize abans = MidaMinima(finestra);
    // Read before the layout, measuring the part, grows the window itself.
    const QSize mida = finestra.size();
    part.setVisible(visible);
    Redimensiona(finestra, mida + (MidaMinima(finestra) - abans));
    CapALaPantalla(finestra);
}

} // namespace xifrolet::ui

#include "encaix.moc"
