// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ajuda.h"

#include "ui_ajuda.h"

#include "ui/ampliacio.h"
#include "ui/costat.h"
#include "ui/marc.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

namespace xifrolet {

namespace {

// What the help text's field takes of its width besides the lines.
int VoraDelText(const QTextEdit& text)
{
    return 2 * text.frameWidth() + text.verticalScrollBar()->sizeHint().width();
}

} // namespace

TFAjuda::TFAjuda(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TFAjuda>())
{
    m_ui->setupUi(this);
    // Lines of some sixty letters, a width of the window's design: worked
    // out back to the usual size, the program's size then scales it with
    // the rest of the window, whatever the size it is opened at.
    QTextEdit& text = *m_ui->EdExplicacio;
    const int amplada =
        (text.fontMetrics().averageCharWidth() * 60 + VoraDelText(text)) * 100 / ui::Escala();
    text.setMinimumWidth(std::min(amplada, screen()->availableGeometry().width() * 4 / 5));
    ui::AplicaEscala(*this);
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

void TFAjuda::Mostra(const QWidget* destapat)
{
    if (!isVisible()) {
        FesLlocAlText();
        PosaAlCostat(destapat);
    }
    show();
    raise();
    activateWindow();
    m_ui->EdExplicacio->setFocus();
}

// As tall as the text at its width, at the font of the moment; what does not
// fit on the screen scrolls.
void TFAjuda::FesLlocAlText()
{
    QTextEdit& text = *m_ui->EdExplicacio;
    const QRect pantalla = screen()->availableGeometry();
    // Opened at a size at which its lines would run wider than the screen,
    // it takes shorter lines.
    const QMargins marc = ui::Marc(*this);
    const int sobra = minimumSizeHint().width() + marc.left() + marc.right() - pantalla.width();
    if (sobra > 0) {
        text.setMinimumWidth(text.minimumWidth() - sobra);
        // The window's own least size follows only once laid out again.
        layout()->activate();
    }
    const std::unique_ptr<QTextDocument> copia(text.document()->clone());
    copia->setTextWidth(text.minimumWidth() - VoraDelText(text));
    const int altText = static_cast<int>(copia->size().height()) + 2 * text.frameWidth();
    const int resta = sizeHint().height() - text.sizeHint().height();
    resize(sizeHint().width(), std::min(altText + resta, pantalla.height() * 4 / 5));
}

// The learner reads it while answering: beside the main window, or at least
// clear of the answer.
void TFAjuda::PosaAlCostat(const QWidget* destapat)
{
    const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    if (!principal || !principal->isVisible())
        return;
    const QMargins vores = ui::Marc(*this);
    const QSize marc(vores.left() + vores.right(), vores.top() + vores.bottom());
    QRect camp;
    if (destapat && destapat->isVisible())
        camp = QRect(destapat->mapToGlobal(QPoint(0, 0)), destapat->size());
    const QRect lloc = ui::AlCostat(principal->frameGeometry(), size() + marc,
                                    minimumSizeHint().height() + marc.height(), camp,
                                    principal->screen()->availableGeometry());
    move(lloc.topLeft());
    if (lloc.height() < height() + marc.height())
        resize(width(), lloc.height() - marc.height());
}

} // namespace xifrolet
