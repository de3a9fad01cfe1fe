/*
 * Shows a human coach's national-team squad during a tournament and passes the coach's line-up
 * actions to the squad functions. The constructor lays out the widgets and wires them, then
 * montaplantel loads the squad, the formations, the call-up button state and the next match. Each
 * edit (a status click, a formation or a role) changes plantel_ through a free function and then
 * redraws the grid with preenche. preenche also enables "Jogar >>" or shows why the line-up cannot
 * play. confirma emits jogar only when the line-up is accepted; the parent handles play, saving
 * and options through the signals.
 */
#include "competitions/screens/selecao_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competitions/calendario.h"
#include "competitions/screens/convocacao_tela.h"
#include "competitions/screens/torneio_tela.h"
#include "competitions/torneio.h"
#include "season/vez.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// The order must match the header labels given to preparagrade and the cell array in preenche. kId
// is last and hidden, and loops run up to it.
enum Coluna { kStatus, kPosicao, kNome, kFuncao, kForca, kEnergia, kIdade, kClube, kId };

// Any status other than the three known ones shows as an empty cell.
QString textostatus(int status) {
    switch (status) {
        case kTitular: return "Titular";
        case kReserva: return "Reserva";
        case kIndisponivel: return "Fora";
        default: return "";
    }
}

// The club a called-up player came from; the team's own generated players belong to no club
// but the national team itself, which is named rather than leaving the cell blank.
QString clubedeorigem(const Mundo& m, int jogador) {
    // A call-up record takes precedence: the first record for the player gives the club they were
    // called from.
    for (const TConvocacao& c : m.convocacoes)
        if (c.jogador == jogador) return nomeclube(m, c.time);
    // With no call-up record, the player's own club is used. Index 0 and out-of-range indexes give
    // an empty cell.
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return {};
    return nomeclube(m, m.jogadores[static_cast<size_t>(jogador)].time);
}

}  // namespace

TelaSelecao::TelaSelecao(Mundo& m, int selecao, QWidget* parent)
    : QWidget(parent), m_(m), selecao_(selecao) {
    setObjectName("selecao");
    setWindowTitle(nomeclube(m, selecao) + " - " +
                   QString::fromStdString(nomecompeticao(m, m.estado.competicaoatual, -1)));
    auto* v = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    // The team's crest beside its name, as on the match-day grid.
    auto* escudo = new QLabel(this);
    escudo->setObjectName("escudo");
    // This crest cache is local and is used only for this one icon. If no icon is found, the label
    // stays empty.
    CacheEscudos escudos;
    const QIcon icone = escudos.icone(m, selecao);
    if (!icone.isNull()) escudo->setPixmap(icone.pixmap(32, 32));
    cabecalho->addWidget(escudo);
    auto* titulo = rotulotitulo(this, "titulo");
    titulo->setText("Seleção: " + nomeclube(m, selecao));
    cabecalho->addWidget(titulo, 1);
    v->addLayout(cabecalho);
    // Whose national team this is, and whose turn in a shared game.
    auto* tecnico = new QLabel(QString::fromStdString(textovez(m, selecao)), this);
    tecnico->setObjectName("tecnico");
    v->addWidget(tecnico);
    proximo_ = new QLabel(this);
    proximo_->setObjectName("proximo");
    v->addWidget(proximo_);

    auto* meio = new QHBoxLayout;
    grade_ = new QTableWidget(this);
    grade_->setObjectName("plantel");
    preparagrade(grade_, {"Status", "P", "Nome", "Função", "F", "Energia", "Idade", "Clube", "id"});
    // The player index column is kept only as data for the grid and is never shown.
    grade_->setColumnHidden(kId, true);
    meio->addWidget(grade_, 1);
    auto* lado = new QVBoxLayout;
    lado->addWidget(new QLabel("Esquema tático:", this));
    esquemas_ = new QListWidget(this);
    esquemas_->setObjectName("esquemas");
    lado->addWidget(esquemas_);
    lado->addWidget(new QLabel("Função:", this));
    funcao_ = new QComboBox(this);
    funcao_->setObjectName("funcao");
    lado->addWidget(funcao_);
    convocar_ = new QPushButton("Convocar jogadores", this);
    convocar_->setObjectName("convocar");
    lado->addWidget(convocar_);
    auto* tabela = new QPushButton("Tabela", this);
    tabela->setObjectName("tabela");
    lado->addWidget(tabela);
    auto* salvar = new QPushButton("Salvar jogo", this);
    salvar->setObjectName("salvar");
    lado->addWidget(salvar);
    // The options window, as on the club's main screen (F3 there too).
    auto* opcoes = new QPushButton("Opções", this);
    opcoes->setObjectName("opcoes");
    opcoes->setShortcut(Qt::Key_F3);
    lado->addWidget(opcoes);
    lado->addStretch(1);
    motivo_ = new QLabel(this);
    motivo_->setObjectName("motivo");
    motivo_->setWordWrap(true);
    lado->addWidget(motivo_);
    jogar_ = new QPushButton("Jogar >>", this);
    jogar_->setObjectName("jogar");
    lado->addWidget(jogar_);
    meio->addLayout(lado);
    v->addLayout(meio, 1);

    connect(grade_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        // The status click goes first. It may redraw the grid before the role combo is refilled
        // for the same row.
        if (coluna == kStatus) clicastatusdalinha(linha);
        const int j = linha >= 0 && linha < static_cast<int>(plantel_.linhas.size())
                          ? plantel_.linhas[static_cast<size_t>(linha)].jogador
                          : 0;
        // Signals are blocked while the combo is cleared and refilled, so the refill cannot change
        // the player's role through a connected handler.
        funcao_->blockSignals(true);
        funcao_->clear();
        if (j > 0) {
            const int pos = m_.jogadores[static_cast<size_t>(j)].posicao;
            // A goalkeeper has one role, a defender two and every other position three. The
            // player's current role is then selected by its stored number.
            const int n = pos == kGoleiro ? 1 : pos == kZagueiro ? 2 : 3;
            for (int f = 0; f < n; ++f) funcao_->addItem(qtexto(nomefuncao(pos, f)), f);
            funcao_->setCurrentIndex(
                funcao_->findData(m_.jogadores[static_cast<size_t>(j)].funcao));
        }
        funcao_->blockSignals(false);
    });
    connect(funcao_, &QComboBox::activated, this,
            [this](int i) { escolhefuncao(grade_->currentRow(), funcao_->itemData(i).toInt()); });
    connect(esquemas_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { escolheesquema(i->text()); });
    connect(convocar_, &QPushButton::clicked, this, &TelaSelecao::convocar);
    connect(tabela, &QPushButton::clicked, this, &TelaSelecao::abretabela);
    connect(salvar, &QPushButton::clicked, this, &TelaSelecao::salvarjogo);
    connect(opcoes, &QPushButton::clicked, this, &TelaSelecao::abreopcoes);
    connect(jogar_, &QPushButton::clicked, this, &TelaSelecao::confirma);
    aplicafundo(this, "img/f01.bmp");
    resize(800, 560);
    escalatela(this);
    // Called last, because it uses the grid, the formation list and the labels built above.
    montaplantel();
}

QString TelaSelecao::proximojogo() const {
    const TProximoAdversario p = proximoadversario(m_, selecao_);
    // A negative opponent means the team has no match left.
    if (p.adversario < 0) return "Sem próximo jogo";
    // Rounds 1 to 3 are named by number and anything later counts as knock-out. For example, round
    // 2 away reads "Próximo jogo: Rival x Team (2ª rodada)".
    const QString fase = p.rodada <= 3 ? QString("%1ª rodada").arg(p.rodada) : QString("mata-mata");
    return "Próximo jogo: " +
           (p.mandante ? nomeclube(m_, selecao_) + " x " + nomeclube(m_, p.adversario)
                       : nomeclube(m_, p.adversario) + " x " + nomeclube(m_, selecao_)) +
           " (" + fase + ")";
}

void TelaSelecao::montaplantel() {
    // The namespace qualifier calls the free squad builder rather than this member function.
    plantel_ = tarvello::montaplantel(m_, selecao_);
    esquemas_->clear();
    for (const std::string& e : listaesquemas(m_, selecao_))
        esquemas_->addItem(QString::fromStdString(e));
    // Call-ups are allowed only in tournament phase 1, before the first match.
    convocar_->setEnabled(m_.estado.fasetorneio == 1);
    proximo_->setText(proximojogo());
    preenche();
}

void TelaSelecao::preenche() {
    // setItem replaces the items of the previous fill, so the grid needs no clearing first. The
    // row count follows the squad size.
    grade_->setRowCount(static_cast<int>(plantel_.linhas.size()));
    for (int l = 0; l < grade_->rowCount(); ++l) {
        const TLinhaPlantel& lp = plantel_.linhas[static_cast<size_t>(l)];
        const TJogador& j = m_.jogadores[static_cast<size_t>(lp.jogador)];
        const QString celulas[] = {
            textostatus(lp.status),     QString(QChar(letraposicao(j.posicao))),
            qtexto(j.nome.utf8()),      qtexto(nomefuncao(j.posicao, j.funcao)),
            QString::number(j.forca),   QString::number(j.energia) + "%",
            QString::number(j.idade),   clubedeorigem(m_, lp.jogador),
            QString::number(lp.jogador)};
        for (int c = 0; c <= kId; ++c) grade_->setItem(l, c, new QTableWidgetItem(celulas[c]));
    }
    pintalinhas(grade_);
    const TContagem& c = plantel_.contagem;
    // The tally from the last squad change decides whether play is allowed. The label shows the
    // formation when it is, and the reason when it is not.
    jogar_->setEnabled(c.podejogar);
    motivo_->setText(c.podejogar ? "Esquema: " + QString::fromStdString(c.esquema)
                                 : QString::fromStdString(c.motivo));
}

void TelaSelecao::clicastatusdalinha(int linha) {
    // The grid is redrawn only when the click changed something.
    if (clicastatus(m_, plantel_, linha)) preenche();
}

void TelaSelecao::escolheesquema(const QString& esquema) {
    if (escalaautomatica(m_, plantel_, esquema.toStdString())) preenche();
}

void TelaSelecao::escolhefuncao(int linha, int funcao) {
    // Ignores a missing selection such as row -1, which currentRow gives when no row is selected.
    if (linha < 0 || linha >= static_cast<int>(plantel_.linhas.size())) return;
    mudafuncao(m_, plantel_, linha, funcao);
    preenche();
}

void TelaSelecao::confirma() {
    // A rejected line-up is redrawn so the reason from the check shows under the buttons.
    if (!confirmaescalacao(m_, plantel_)) {
        preenche();
        return;
    }
    // Disabled before emitting, so a second click cannot start the match twice.
    jogar_->setEnabled(false);
    emit jogar();
}

void TelaSelecao::convocar() {
    TelaConvocacao t(m_, selecao_, this);
    // The dialog is modal. The squad is rebuilt afterwards because the call-ups may have changed
    // it.
    t.exec();
    montaplantel();
}

void TelaSelecao::abretabela() { abrejanela(new TelaTorneio(m_, this)); }

}  // namespace tarvello
