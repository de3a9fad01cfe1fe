/*
 * Runs a modal dialog that offers one player a new salary and contract length. As the coach types
 * or steps the salary, digitou checks it with lesalario and turns Oferecer on or off. oferece asks
 * respostacontrato for the player's answer. The answer either signs the contract, warns about the
 * limit, or opens the refusal panel with the player's minimum. From that panel the coach signs the
 * minimum or refuses it, which ends with resultado_ set to Leilao. When the club cannot auction
 * the player, the dialog can no longer be cancelled and signs the minimum by itself after espera_
 * milliseconds.
 */
#include "club/screens/contrato_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "club/contratos.h"
#include "club/financas.h"
#include "club/plantel_textos.h"
#include "model/mundo.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// One choice of the length box: its caption and the weeks stored as the item's data.
struct TDuracao {
    const char* texto;
    int semanas;
};
// The weeks assume four to a month: 3 months is 12 weeks and 2 years is 96. assina reads the weeks
// back through currentData.
constexpr TDuracao kDuracoes[] = {{"3 meses", 12}, {"6 meses", 24}, {"1 ano", 48}, {"2 anos", 96}};

}  // namespace

TelaContrato::TelaContrato(Mundo& m, int jogador, QWidget* parent)
    : QDialog(parent), m_(m), jogador_(jogador) {
    setObjectName("contrato");
    setWindowTitle("Propor novo contrato");
    setModal(true);
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    auto* v = new QVBoxLayout(this);
    auto* nome = rotulotitulo(this, "nome", 1.0);
    nome->setText(qs(j.nome.utf8()));
    v->addWidget(nome);

    proposta_ = new QWidget(this);
    auto* g = new QGridLayout(proposta_);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel("Salário atual:", proposta_), 0, 0);
    auto* atual = new QLabel(qs(textodinheiro(j.salario)), proposta_);
    atual->setObjectName("salarioatual");
    g->addWidget(atual, 0, 1);
    g->addWidget(new QLabel("Novo salário:", proposta_), 1, 0);
    auto* campo = new QHBoxLayout;
    salario_ = new QLineEdit(QString::number(j.salario), proposta_);
    salario_->setObjectName("novosalario");
    salario_->setMaxLength(12);
    salario_->setAlignment(Qt::AlignRight);
    salario_->setMinimumWidth(110);
    campo->addWidget(salario_);
    // Arrows written as text, like the stadium's: they grow with the window's type.
    auto* sobe = new QToolButton(proposta_);
    sobe->setObjectName("sobe");
    sobe->setText("▲");
    auto* desce = new QToolButton(proposta_);
    desce->setObjectName("desce");
    desce->setText("▼");
    campo->addWidget(sobe);
    campo->addWidget(desce);
    g->addLayout(campo, 1, 1);
    erro_ = new QLabel(proposta_);
    erro_->setObjectName("erro");
    QPalette vermelho = erro_->palette();
    vermelho.setColor(QPalette::WindowText, QColor(190, 0, 0));
    erro_->setPalette(vermelho);
    erro_->setWordWrap(true);
    g->addWidget(erro_, 2, 0, 1, 2);
    g->addWidget(new QLabel("Contrato por mais:", proposta_), 3, 0);
    duracao_ = new QComboBox(proposta_);
    duracao_->setObjectName("duracao");
    for (const TDuracao& d : kDuracoes) duracao_->addItem(d.texto, d.semanas);
    // Index 1 makes "6 meses", or 24 weeks, the length offered by default.
    duracao_->setCurrentIndex(1);
    g->addWidget(duracao_, 3, 1);
    // A negative day count means the contract has already run out, so the text "expirado" replaces
    // the end date.
    const bool expirado = diasdecontrato(m, jogador) < 0;
    auto* termina =
        new QLabel("Contrato termina em: " +
                       (expirado ? QString("expirado") : qs(textodatacurta(j.contratoate))),
                   proposta_);
    termina->setObjectName("termina");
    g->addWidget(termina, 4, 0, 1, 2);
    v->addWidget(proposta_);

    // The player's answer when he refuses: his demand, and the coach's two choices.
    recusa_ = new QWidget(this);
    recusa_->setObjectName("recusa");
    auto* r = new QVBoxLayout(recusa_);
    r->setContentsMargins(0, 0, 0, 0);
    // Worded like the answer, so that the room kept for it below fits it.
    exigencia_ = new QLabel("Jogador recusou, exige um mínimo de $ 100 000", recusa_);
    exigencia_->setObjectName("exigencia");
    exigencia_->setWordWrap(true);
    r->addWidget(exigencia_);
    semleilao_ = new QLabel(recusa_);
    semleilao_->setObjectName("semleilao");
    semleilao_->setWordWrap(true);
    semleilao_->setVisible(false);
    r->addWidget(semleilao_);
    auto* hr = new QHBoxLayout;
    aceita_ = new QPushButton("Aceita", recusa_);
    aceita_->setObjectName("aceita");
    recusaexigencia_ = new QPushButton("Recusa", recusa_);
    recusaexigencia_->setObjectName("recusaexigencia");
    hr->addWidget(aceita_);
    hr->addWidget(recusaexigencia_);
    r->addLayout(hr);
    // The room of the answer is kept from the start: the window does not grow down when the
    // player answers.
    QSizePolicy guarda = recusa_->sizePolicy();
    guarda.setRetainSizeWhenHidden(true);
    recusa_->setSizePolicy(guarda);
    // Hidden until recusou runs. The size policy above still reserves its height.
    recusa_->setVisible(false);
    v->addWidget(recusa_);

    auto* h = new QHBoxLayout;
    h->addStretch(1);
    oferecer_ = new QPushButton("Oferecer", this);
    oferecer_->setObjectName("oferecer");
    oferecer_->setDefault(true);
    cancelar_ = new QPushButton("Cancelar", this);
    cancelar_->setObjectName("cancelar");
    h->addWidget(oferecer_);
    h->addWidget(cancelar_);
    v->addLayout(h);

    // The up and down arrows only rewrite the text, so every change of the salary, typed or
    // stepped, goes through digitou.
    connect(salario_, &QLineEdit::textChanged, this, &TelaContrato::digitou);
    connect(sobe, &QToolButton::clicked, this, [this] { seta(+500); });
    connect(desce, &QToolButton::clicked, this, [this] { seta(-500); });
    connect(oferecer_, &QPushButton::clicked, this, &TelaContrato::oferece);
    connect(cancelar_, &QPushButton::clicked, this, &TelaContrato::reject);
    // Run once by hand so that the error line and Oferecer match the starting text, which is the
    // current salary.
    digitou();
    // Wide enough for the player's answer on one line.
    resize(360, sizeHint().height());
    escalatela(this);
}

// On a failed parse the error line states the allowed range and Oferecer is disabled. On success
// the line is cleared.
void TelaContrato::digitou() {
    int32_t valor = 0;
    const bool ok = lesalario(salario_->text().toStdString(), valor);
    erro_->setText(ok ? QString()
                      : "O novo salário deve ser um número inteiro entre 1 e " +
                            qs(formatadinheiro(kSalarioMaximo)) + ".");
    oferecer_->setEnabled(ok);
}

// Only the sign of passo matters; the step is always 500. Raising needs valor <= kSalarioMaximo -
// 500, so the result never passes the maximum. Lowering needs valor > 500: 800 goes to 300, but
// 500 stays 500, so the salary stays at least 1. Unparsable text is left untouched.
void TelaContrato::seta(int passo) {
    int32_t valor = 0;
    if (!lesalario(salario_->text().toStdString(), valor)) return;
    if (passo > 0 && valor <= kSalarioMaximo - 500)
        valor += 500;
    else if (passo < 0 && valor > 500)
        valor -= 500;
    salario_->setText(QString::number(valor));
}

void TelaContrato::oferece() {
    int32_t novo = 0;
    if (!lesalario(salario_->text().toStdString(), novo)) {
        // Shows the message that digitou has already put in the error line.
        mostramensagem(this, erro_->text(), Icone::Aviso);
        return;
    }
    const TJogador& j = m_.jogadores[static_cast<size_t>(jogador_)];
    // The league position of the player's club goes into both the answer and the demand.
    const int posicao = posicaonaliga(m_, j.time);
    switch (respostacontrato(novo, j.salario, posicao, diasdecontrato(m_, jogador_))) {
        case RespostaContrato::Limite:
            mostramensagem(this,
                           "Salário maior que o limite para este jogador que é " +
                               qs(textodinheiro(limitesalario(j.salario))),
                           Icone::Aviso);
            break;
        case RespostaContrato::Aceita: assina(novo); break;
        case RespostaContrato::Recusa: recusou(exigenciaminima(j.salario, posicao, novo)); break;
        // With no answer the dialog simply stays open for another offer.
        case RespostaContrato::Nenhuma: break;
    }
}

// Once the player must be kept (obrigatorio_), Esc, Cancelar and closing the window do nothing.
// Only assina's accept can end the dialog then.
void TelaContrato::reject() {
    if (!obrigatorio_) QDialog::reject();
}

void TelaContrato::assina(int32_t salario) {
    // The contract length comes from the weeks stored with the chosen item.
    renovacontrato(m_, jogador_, salario, duracao_->currentData().toInt());
    resultado_ = Renovado;
    accept();
}

void TelaContrato::recusou(int32_t minimo) {
    // Disabling the proposal area also disables the salary field and its arrows, so the offer can
    // no longer change.
    proposta_->setEnabled(false);
    oferecer_->setEnabled(false);
    exigencia_->setText("Jogador recusou, exige um mínimo de " + qs(textodinheiro(minimo)));
    recusa_->setVisible(true);
    // Accepting signs the player's minimum, not the salary that was offered.
    connect(aceita_, &QPushButton::clicked, this, [this, minimo] { assina(minimo); });
    connect(recusaexigencia_, &QPushButton::clicked, this, [this] {
        // Refusing the demand ends the dialog accepted, with Leilao telling the caller to auction
        // the player.
        resultado_ = Leilao;
        accept();
    });
    if (!podeleiloarrecusado(m_, jogador_)) {
        // The club cannot do without him: the demand is signed after a moment.
        obrigatorio_ = true;
        // Every choice is hidden, so the coach can only read why the player cannot be auctioned
        // and wait.
        aceita_->setVisible(false);
        recusaexigencia_->setVisible(false);
        oferecer_->setVisible(false);
        cancelar_->setVisible(false);
        semleilao_->setText(qs(textosemleilao(m_, jogador_)));
        semleilao_->setVisible(true);
        // After espera_ milliseconds the minimum is signed, which closes the dialog through
        // accept.
        QTimer::singleShot(espera_, this, [this, minimo] { assina(minimo); });
    }
    // An answer longer than the room kept for it grows the window about its middle.
    const int altura = height();
    crescealtura(this);
    if (height() != altura && isVisible()) centraliza(this);
}

}  // namespace tarvello
