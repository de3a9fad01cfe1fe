/*
 * Implements the sale dialog for the coach's own player, with two exclusive choices: an auction
 * from a starting price, or a listing at a fixed price. Listing is applied to the world here
 * through colocaalista. Choosing the auction only records Leilao and the price, so the caller runs
 * the auction after the dialog is accepted. atualiza keeps each price field and its button active
 * only while its radio is checked and the text parses as thousands.
 */
#include "club/screens/venda_tela.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "club/contratos.h"
#include "club/transferencias.h"
#include "model/mundo.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaVenda::TelaVenda(Mundo& m, int jogador, QWidget* parent)
    : QDialog(parent), m_(m), jogador_(jogador) {
    setObjectName("venda");
    setWindowTitle("Venda de jogador");
    setModal(true);
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    auto* v = new QVBoxLayout(this);
    auto* nome = rotulotitulo(this, "nome", 1.1);
    nome->setText(QString::fromStdString(j.nome.utf8()));
    v->addWidget(nome);

    auto* g = new QGridLayout;
    leilao_ = new QRadioButton("Vender jogador no leilão", this);
    leilao_->setObjectName("opcaoleilao");
    g->addWidget(leilao_, 0, 0, 1, 3);
    g->addWidget(new QLabel("Preço inicial:", this), 1, 0);
    precoinicial_ = new QLineEdit(QString::number(j.passe / 1000), this);
    precoinicial_->setObjectName("precoinicial");
    precoinicial_->setMaxLength(9);
    g->addWidget(precoinicial_, 1, 1);
    iniciar_ = new QPushButton("Iniciar Leilão", this);
    iniciar_->setObjectName("iniciarleilao");
    g->addWidget(iniciar_, 1, 2);
    lista_ = new QRadioButton("Colocar à venda à espera de um comprador:", this);
    lista_->setObjectName("opcaolista");
    g->addWidget(lista_, 2, 0, 1, 3);
    g->addWidget(new QLabel("Preço fixado:", this), 3, 0);
    // A listed player shows his current asking price, and an unlisted one shows his transfer
    // value, both in thousands.
    precofixado_ = new QLineEdit(QString::number((j.avenda ? j.precovenda : j.passe) / 1000), this);
    precofixado_->setObjectName("precofixado");
    precofixado_->setMaxLength(9);
    g->addWidget(precofixado_, 3, 1);
    colocar_ = new QPushButton("Colocar à venda", this);
    colocar_->setObjectName("colocaravenda");
    g->addWidget(colocar_, 3, 2);
    g->addWidget(new QLabel("(em milhares de $)", this), 4, 0, 1, 3);
    v->addLayout(g);
    (j.avenda ? lista_ : leilao_)->setChecked(true);

    // percentualmulta returns 0 only for a negative day count, so the notice appears whenever
    // diasdecontrato gives zero or more. At 45 days it shows 15%.
    const int multa = percentualmulta(diasdecontrato(m, jogador));
    if (multa > 0) {
        auto* aviso = new QLabel(
            "(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o "
            "tempo de contrato que falta)",
            this);
        aviso->setWordWrap(true);
        v->addWidget(aviso);
        auto* estimada = new QLabel(
            "Multa estimada para este jogador: " + QString::number(multa) + "%" + " do valor total",
            this);
        estimada->setObjectName("multa");
        v->addWidget(estimada);
    }
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    v->addWidget(fechar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* r : {leilao_, lista_})
        connect(r, &QRadioButton::toggled, this, &TelaVenda::atualiza);
    for (QLineEdit* e : {precoinicial_, precofixado_})
        connect(e, &QLineEdit::textChanged, this, &TelaVenda::atualiza);
    // An auction needs a parseable price and a transferable player. Otherwise the click does
    // nothing and the dialog stays open.
    connect(iniciar_, &QPushButton::clicked, this, [this] {
        int32_t p = 0;
        if (!lemilhares(precoinicial_->text().trimmed().toStdString(), p) ||
            !podetransferir(m_, jogador_))
            return;
        preco_ = p;
        resultado_ = Leilao;
        accept();
    });
    // Listing checks only the price text, and the player is listed before the dialog closes.
    connect(colocar_, &QPushButton::clicked, this, [this] {
        int32_t p = 0;
        if (!lemilhares(precofixado_->text().trimmed().toStdString(), p)) return;
        colocaalista(m_, jogador_, p);
        preco_ = p;
        resultado_ = Listado;
        accept();
    });
    atualiza();
    escalatela(this);
    // The fine's note wraps: the price rows above it keep their height.
    crescealtura(this);
}

// Both texts are parsed on every change, and the same scratch variable p is reused because only
// the success of each parse matters. The field of the unchecked choice is disabled along with its
// button.
void TelaVenda::atualiza() {
    int32_t p = 0;
    iniciar_->setEnabled(leilao_->isChecked() &&
                         lemilhares(precoinicial_->text().trimmed().toStdString(), p));
    colocar_->setEnabled(lista_->isChecked() &&
                         lemilhares(precofixado_->text().trimmed().toStdString(), p));
    precoinicial_->setEnabled(leilao_->isChecked());
    precofixado_->setEnabled(lista_->isChecked());
}

}  // namespace tarvello
