#include "nom.h"

#include "ui_nom.h"

#include "dades.h"
#include "ui/campdetext.h"

namespace xifrolet {

TFNom::TFNom(Dades& dades, QWidget* parent)
    : ui::Dialeg(parent), ui(std::make_unique<Ui::TFNom>()), m_dades(dades)
{
    ui->setupUi(this);
    move(200, 168); // where it first appears on the screen
    ui::CaractersSencers(*ui->EdNom);
    connect(ui->BtDAcord, &QPushButton::clicked, this, &TFNom::BtDAcordClick);
    m_dades.NomAlumne = TextCurt();
}

TFNom::~TFNom() = default;

void TFNom::FormActivate()
{
    ui->EdNom->setFocus();
}

void TFNom::BtDAcordClick()
{
    m_dades.NomAlumne = ui->EdNom->text().toStdString();
    accept();
}

} // namespace xifrolet
