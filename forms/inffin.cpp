#include "inffin.h"

#include "ui_inffin.h"

#include "dades.h"
#include "missatges.h"
#include "ui/etiqueta.h"

namespace xifrolet {

TFInformeFinal::TFInformeFinal(const Dades& dades, QWidget* parent)
    : ui::Dialeg(parent), ui(std::make_unique<Ui::TFInformeFinal>()), m_dades(dades)
{
    ui->setupUi(this);
    move(74, 90); // where it first appears on the screen
}

TFInformeFinal::~TFInformeFinal() = default;

void TFInformeFinal::CalculaPuntuacio()
{
    Puntuacio = xifrolet::CalculaPuntuacio(m_dades);
}

void TFInformeFinal::FormActivate()
{
    CalculaPuntuacio();
    ui::PosaText(*ui->LbComentari, TextComentari(m_dades));
    ui::PosaText(*ui->LbTipusTaula, TextTipusTaula(m_dades));
    ui::PosaText(*ui->LbEstadistiques, TextEstadistiques(m_dades));
    ui::PosaText(*ui->LbPuntuacio, TextPuntuacio(Puntuacio));
}

} // namespace xifrolet
