// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill window, TForm1: the main window a child practises in. It shows
// one product at a time ("6 x 7"), the answer field and the number pad, the
// praise or consolation with the tallies, the hint after a second miss, and
// the commands: "D'acord", "Tornar-hi", "Una altra", and in the menus and the
// toolbar the name, "Tornar a començar", "Acabar", the sizes and the help.
// The drill's flow is not here: each handler asks the core's `Exercici`
// (core/exercici.h) and shows the `Vista` it answers, in `Mostra` alone; the
// table choice's rules are `TriaDeTaules`'s (core/tria.h), and when a session
// starts is `IniciaSessioEnTancar`'s. The size every window shows at, and
// what grows or shrinks with it, belongs to ui/mida and the layer around it.

#include "core/exercici.h"
#include "ui/finestraprincipal.h"

#include <QRegion>

#include <memory>

namespace Ui {
class TForm1;
}

namespace xifrolet {

class TFAjuda;

// The main window: runs the drill, one product at a time, asking the session
// and showing what it answers, and carries the commands that open the
// dialogs.
class TForm1 : public ui::FinestraPrincipal {
    Q_OBJECT
public:
    TForm1(Sessio& sessio, QWidget* parent = nullptr);
    ~TForm1() override;

    // Creation: seeds the generator, then asks the name and the tables
    // before the window is first shown.
    void FormCreate();

    // What the learner must see of the window, in the screen's coordinates:
    // the question and the answer, the number pad, the verdict and the hint
    // (where they last showed, while hidden), the tallies and the buttons.
    QRegion ALaVista() const;

protected:
    // Session start.
    void FormActivate() override;

private:
    // Shows what the drill answered: the window keeps no flow of its own.
    void Mostra(const Vista& vista);
    // Starts a session once `ordre`'s dialogs have closed, if the drill's
    // rule says so.
    void IniciaSessio(Ordre ordre);

    void EResultatChange(const QString& text);
    void EResultatReturn();
    void BDAcordClick();
    void BUnAltreClick();
    void BReintentarClick();

    void ActSortirExecute();
    void ActNomExecute();
    void ActOpcionsExecute();
    void ActTornarAComencarExecute();
    void MAjudaComFuncionaClick();
    void MAjudaSobreClick();

    void ActTeclatExecute(bool mostrat);

    std::unique_ptr<Ui::TForm1> m_ui;
    Sessio& m_sessio;
    Exercici m_exercici;
    // The help window, made when first asked for and kept: it is not modal,
    // and asking again brings the same one to the front.
    TFAjuda* m_ajuda = nullptr;
};

} // namespace xifrolet
