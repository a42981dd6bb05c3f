// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ajuda.h"

#include "ui_ajuda.h"

#include "core/ajuda.h"
#include "ui/ampliacio.h"
#include "ui/costat.h"
#include "ui/encaix.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace xifrolet {

namespace {

// What the help text's field takes of its width besides the lines.
int VoraDelText(const QTextEdit& text)
{
    return 2 * text.frameWidth() + text.verticalScrollBar()->sizeHint().width();
}

} // namespace

TFAjuda::TFAjuda(QWidget* parent, ALaVista aLaVista)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFAjuda>()), m_aLaVista(std::move(aLaVista))
{
    m_ui->setupUi(this);
    m_ui->EdExplicacio->setHtml(QString::fromStdString(TextAjuda(Frontal::Escriptori)));
    // Lines of some sixty letters, a width of the window's design; at its
    // least, lines of some two dozen, which hold the text's longest words
    // with room to spare, and three of them, as a long text elsewhere keeps.
    // Worked out back to the usual size, the program's size then scales them
    // with the rest of the window, whatever the size it is opened at.
    QTextEdit& text = *m_ui->EdExplicacio;
    const QFontMetrics lletra = text.fontMetrics();
    const int escala = ui::Escala();
    m_ampladaUsual = std::min((lletra.averageCharWidth() * 60 + VoraDelText(text)) * 100 / escala,
                              screen()->availableGeometry().width() * 4 / 5);
    text.setMinimumSize((lletra.averageCharWidth() * 25 + VoraDelText(text)) * 100 / escala,
                        (lletra.lineSpacing() * 3 + 2 * text.frameWidth()) * 100 / escala);
    ui::AplicaEscala(*this);
    // At each change of the size, once the main window has followed it: it
    // may have grown under the help, and the help with its text.
    ui::SegueixLEscala(*this, [this] {
        if (isVisible())
            PosaAlCostat(MidaDelText());
    });
    ui::AmpliableAmbTecles(*this);
    // A read-only text field, not a text browser, which screen readers take
    // for a label and do not read. Arriving there, a reader says the name,
    // the window's title, and the description, so the whole text goes in the
    // description too; the arrows then read it line by line.
    m_ui->EdExplicacio->setAccessibleName(windowTitle());
    m_ui->EdExplicacio->setAccessibleDescription(m_ui->EdExplicacio->toPlainText());
    // Back to the window the learner came from: without a window manager
    // nobody hands it the keyboard.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget())
            parentWidget()->window()->activateWindow();
    });
}

TFAjuda::~TFAjuda() = default;

void TFAjuda::Mostra()
{
    if (!isVisible())
        PosaAlCostat(MidaDelText());
    show();
    raise();
    activateWindow();
    m_ui->EdExplicacio->setFocus();
}

void TFAjuda::Destapa()
{
    if (isVisible() && m_aLaVista && m_aLaVista().intersects(frameGeometry()))
        PosaAlCostat(size());
}

// Its lines as long as the design has them, as far as the screen allows,
// and as tall as the text at that width, at the font of the moment; what
// does not fit on the screen scrolls.
QSize TFAjuda::MidaDelText()
{
    QTextEdit& text = *m_ui->EdExplicacio;
    const QRect pantalla = screen()->availableGeometry();
    const QMargins marc = ui::Marc(*this);
    const QSize minima = ui::MidaMinima(*this);
    const QMargins marges = layout()->contentsMargins();
    const int resta = marges.left() + marges.right();
    const int amplada =
        std::clamp(qRound(m_ampladaUsual * ui::Escala() / 100.0) + resta, minima.width(),
                   std::max(minima.width(), pantalla.width() - marc.left() - marc.right()));
    const std::unique_ptr<QTextDocument> copia(text.document()->clone());
    copia->setTextWidth(amplada - resta - VoraDelText(text));
    const int altText = static_cast<int>(copia->size().height()) + 2 * text.frameWidth();
    const int altResta = sizeHint().height() - text.sizeHint().height();
    return {amplada, std::clamp(altText + altResta, minima.height(),
                                std::max(minima.height(), pantalla.height() * 4 / 5))};
}

// The learner reads it while answering: beside the main window, or at least
// clear of what the learner must see there, at `mida` or smaller.
void TFAjuda::PosaAlCostat(const QSize& mida)
{
    const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    if (!principal || !principal->isVisible()) {
        ui::Situa(*this, pos(), mida);
        return;
    }
    const QMargins vores = ui::Marc(*this);
    const QSize marc(vores.left() + vores.right(), vores.top() + vores.bottom());
    const QRect lloc = ui::AlCostat(
        principal->frameGeometry(), mida + marc, ui::MidaMinima(*this) + marc,
        m_aLaVista ? m_aLaVista() : QRegion(), principal->screen()->availableGeometry());
    // Narrower, its lines are shorter; shorter, its text scrolls.
    ui::Situa(*this, lloc.topLeft(), lloc.size() - marc);
}

} // namespace xifrolet
