/*
 * Lets the player choose which countries join a custom championship. The country grid comes from
 * jogo_.gradepersonalizada() and is kept in grade_ row by row. Clicking the mark column toggles a
 * row and recounts countries, marked countries and their clubs; that count enables Continuar and
 * shows the over-limit note. Continuar builds an EscolhasJogo from the screen's starting choices
 * plus the marks, the division system and the cup box, and hands it to jogo_.configura. It emits
 * continuar only when configura returns no error. Voltar, and closing the window from the system,
 * emit voltar.
 */
#include "newgame/screens/personalizado_tela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "newgame/novojogo.h"
#include "ui/partes/grade_paises.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaPersonalizada::TelaPersonalizada(NovoJogo& jogo, EscolhasJogo escolhas, QWidget* parent)
    : QWidget(parent), jogo_(jogo), escolhas_(std::move(escolhas)) {
    setObjectName("TForm39");
    setWindowTitle("Campeonato personalizado");
    setWindowFlag(Qt::FramelessWindowHint);

    auto* fora = new QHBoxLayout(this);
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setAutoFillBackground(true);
    fora->addStretch(1);
    // The panel takes 6 of the 8 stretch parts of the width and each empty stretch takes one, so
    // the panel stays centred at about three quarters of the window.
    fora->addWidget(painel, 6);
    fora->addStretch(1);

    auto* v = new QVBoxLayout(painel);
    auto* cabecalho = new QLabel("Campeonato personalizado", painel);
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    cabecalho->setFont(f);
    cabecalho->setAlignment(Qt::AlignCenter);
    v->addWidget(cabecalho);
    auto* nota =
        new QLabel("(neste tipo de camp. só é disputado a liga e a copa nacional)", painel);
    nota->setAlignment(Qt::AlignCenter);
    v->addWidget(nota);
    v->addWidget(new QLabel("Selecione os países que vão participar do campeonato:", painel));
    paises_ = criagradepaises(painel);
    paises_->setObjectName("paises");
    v->addWidget(paises_, 1);

    auto* contagens = new QGridLayout;
    v->addLayout(contagens);
    compaises_ = new QLabel(painel);
    compaises_->setObjectName("compaises");
    selecionados_ = new QLabel(painel);
    selecionados_->setObjectName("selecionados");
    times_ = new QLabel(painel);
    times_->setObjectName("timesselecionados");
    contagens->addWidget(new QLabel("Países com times:", painel), 0, 0);
    contagens->addWidget(compaises_, 0, 1);
    contagens->addWidget(new QLabel("Países selecionados:", painel), 1, 0);
    contagens->addWidget(selecionados_, 1, 1);
    contagens->addWidget(new QLabel("Times selecionados:", painel), 2, 0);
    contagens->addWidget(times_, 2, 1);
    contagens->addWidget(new QLabel("Sistema de disputa:", painel), 0, 2);
    sistema_ = new QComboBox(painel);
    sistema_->setObjectName("sistema");
    sistema_->addItems({"4 divisões com 10 times cada", "2 divisões com 20 times cada"});
    contagens->addWidget(sistema_, 0, 3);
    copa_ = new QCheckBox("Jogar Copa de clubes", painel);
    copa_->setObjectName("copa");
    copa_->setChecked(true);
    contagens->addWidget(copa_, 1, 2, 1, 2);

    limite_ = new QLabel(
        "(o limite para este campeonato é de 1000 clubes, alguns clubes "
        "selecionados não serão incluídos)",
        painel);
    limite_->setObjectName("limite");
    limite_->setWordWrap(true);
    v->addWidget(limite_);

    auto* botoes = new QHBoxLayout;
    auto* voltar = new QPushButton("<< Voltar", painel);
    voltar->setObjectName("voltar");
    continuar_ = new QPushButton("Continuar >>", painel);
    continuar_->setObjectName("continuar");
    botoes->addWidget(voltar);
    botoes->addStretch(1);
    botoes->addWidget(continuar_);
    v->addLayout(botoes);

    // Only a click in the mark column toggles a row; clicks on the other columns are ignored and
    // leave the counts as they are.
    connect(paises_, &QTableWidget::cellClicked, this, [this](int l, int coluna) {
        if (coluna != kColunaMarca) return;
        alternamarca(paises_, l);
        atualizacontagens();
    });
    connect(voltar, &QPushButton::clicked, this, &TelaPersonalizada::voltar);
    connect(continuar_, &QPushButton::clicked, this, &TelaPersonalizada::continua);

    // grade_ must stay in the same order as the grid rows, because timesselecionados reads
    // grade_[l] for row l.
    grade_ = jogo_.gradepersonalizada();
    preenchegradepaises(paises_, grade_);
    // Counting once before the screen is shown sets Continuar's enabled state and the limit note
    // for the marks the grid starts with.
    atualizacontagens();

    resize(800, 600);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

void TelaPersonalizada::closeEvent(QCloseEvent* e) {
    // Closes asked for by code go through. A close from the window system is refused and turned
    // into voltar, the same signal the Voltar button emits.
    if (!e->spontaneous()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    emit voltar();
}

// Sums the club counts of the marked rows: two marked countries with 20 and 16 clubs give 36.
int TelaPersonalizada::timesselecionados() const {
    int n = 0;
    for (int l = 0; l < paises_->rowCount(); ++l)
        if (linhamarcada(paises_, l)) n += grade_[static_cast<size_t>(l)].clubes;
    return n;
}

void TelaPersonalizada::atualizacontagens() {
    const int n = timesselecionados();
    compaises_->setText(QString::number(paises_->rowCount()));
    selecionados_->setText(QString::number(paisesmarcados(paises_).size()));
    times_->setText(QString::number(n));
    // The note appears only above kMaxClubesPersonalizado, while Continuar is enabled from
    // kMinClubesPersonalizado upward. A selection over the limit can therefore still go on, and
    // the note says some clubs will be left out.
    limite_->setVisible(n > kMaxClubesPersonalizado);
    continuar_->setEnabled(n >= kMinClubesPersonalizado);
}

void TelaPersonalizada::continua() {
    // Works on a copy, so a choice refused by configura leaves escolhas_ as the screen received it
    // for the next attempt.
    EscolhasJogo e = escolhas_;
    e.personalizado = true;
    e.paises = paisesmarcados(paises_);
    // Combo index 1 is the two-division system; index 0, or any other index, means four divisions.
    e.sistemadisputa = sistema_->currentIndex() == 1 ? 2 : 4;
    e.copa = copa_->isChecked();
    // An empty string from configura means accepted. Otherwise its text is shown as a warning and
    // the screen stays open without emitting continuar.
    const std::string erro = jogo_.configura(e);
    if (!erro.empty()) {
        mostramensagem(this, QString::fromStdString(erro), Icone::Aviso);
        return;
    }
    emit continuar();
}

}  // namespace tarvello
