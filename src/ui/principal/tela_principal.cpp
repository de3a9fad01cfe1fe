#include "ui/principal/tela_principal.h"

#include <algorithm>

#include <QCloseEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "club/financas.h"
#include "club/plantel_textos.h"
#include "club/screens/busca_tela.h"
#include "club/screens/clubes_tela.h"
#include "club/screens/financas_tela.h"
#include "competitions/calendario.h"
#include "model/datas.h"
#include "model/hoje.h"
#include "match/taticas.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "news/mensagens.h"
#include "season/vez.h"
#include "ui/principal/acoes_jogador.h"
#include "ui/principal/envelope.h"
#include "ui/partes/escudos_tela.h"
#include "ui/principal/grade_plantel.h"
#include "ui/principal/menus_principal.h"
#include "ui/principal/painel_jogador.h"
#include "ui/principal/painel_time.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

int col(std::string_view chave) { return GradePlantel::coluna(chave); }

}  // namespace

TelaPrincipal::TelaPrincipal(Mundo& mundo, QWidget* parent) : QMainWindow(parent), mundo_(&mundo) {
    setObjectName("TForm13");
    // A desktop window like any other: framed, moved, resized and maximised by the window
    // manager; the grids grow with it.
    setWindowTitle("Tarvello 2008");
    auto* menus = new MenusPrincipal(mundo, this);
    connect(menus, &MenusPrincipal::salvarjogo, this, &TelaPrincipal::salvarjogo);
    connect(menus, &MenusPrincipal::abreopcoes, this, &TelaPrincipal::abreopcoes);
    connect(menus, &MenusPrincipal::sedemitir, this, &TelaPrincipal::sedemitir);
    connect(menus, &MenusPrincipal::abrefinancas, this, &TelaPrincipal::abrefinancas);
    connect(menus, &MenusPrincipal::abreemprestimo, this, &TelaPrincipal::abreemprestimo);
    connect(menus, &MenusPrincipal::abreclubes, this, &TelaPrincipal::abreclubes);
    connect(menus, &MenusPrincipal::abrebusca, this, &TelaPrincipal::abrebusca);
    connect(menus, &MenusPrincipal::dinheiromudou, this, &TelaPrincipal::atualiza);

    auto* centro = new QWidget(this);
    centro->setObjectName("centro");
    auto* v = new QVBoxLayout(centro);

    // Top: club, coach, money, date, league, next match and news.
    auto* topo = new QGridLayout;
    clube_ = new QLabel(centro);
    clube_->setObjectName("clube");
    QFont f = clube_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.8);
    clube_->setFont(f);
    auto* nomeclube = new QHBoxLayout;
    bandeira_ = new QLabel(centro);
    bandeira_->setObjectName("bandeira");
    nomeclube->addWidget(bandeira_);
    nomeclube->addWidget(clube_, 1);
    topo->addLayout(nomeclube, 0, 0, 1, 2);
    tecnico_ = new QLabel(centro);
    tecnico_->setObjectName("tecnico");
    topo->addWidget(tecnico_, 1, 0, 1, 2);
    // The money and its caption open the club's finances.
    seudinheiro_ = new QLabel("Seu dinheiro:", centro);
    seudinheiro_->setObjectName("seudinheiro");
    topo->addWidget(seudinheiro_, 2, 0);
    dinheiro_ = new QLabel(centro);
    dinheiro_->setObjectName("dinheiro");
    topo->addWidget(dinheiro_, 2, 1);
    for (QLabel* l : {seudinheiro_, dinheiro_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip("Finanças do Time");
        l->installEventFilter(this);
    }
    data_ = new QLabel(centro);
    data_->setObjectName("data");
    topo->addWidget(data_, 0, 2);
    liga_ = new QLabel(centro);
    liga_->setObjectName("liga");
    topo->addWidget(liga_, 1, 2);
    adversario_ = new QLabel(centro);
    adversario_->setObjectName("adversario");
    topo->addWidget(adversario_, 2, 2);
    auto* contagem = new RotuloClicavel(centro);  // the unread count opens the inbox too
    connect(contagem, &RotuloClicavel::clicado, this, &TelaPrincipal::abrenoticias);
    noticias_ = contagem;
    noticias_->setObjectName("noticias");
    topo->addWidget(noticias_, 3, 2);
    // The tactic set in the last match stays for the next ones: it is shown here.
    tatica_ = new QLabel(centro);
    tatica_->setObjectName("tatica");
    topo->addWidget(tatica_, 3, 0, 1, 2);
    topo->setColumnStretch(1, 1);
    topo->setColumnStretch(2, 1);
    v->addLayout(topo);

    // Centre: the squad grid beside the team and player tabs.
    auto* meio = new QHBoxLayout;
    grade_ = new GradePlantel(mundo, plantel_, centro);
    connect(grade_, &QTableWidget::cellClicked, this, &TelaPrincipal::clicou);
    connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TelaPrincipal::ordena);
    meio->addWidget(grade_, 3);

    abas_ = new QTabWidget(centro);
    abas_->setObjectName("abas");
    time_ = new PainelTime(mundo, plantel_, abas_);
    connect(time_, &PainelTime::escalou, this, [this] {
        preenchegrade();
        mostracontagem();
    });
    abas_->addTab(time_, "Time");
    jogador_ = new PainelJogador(mundo, abas_);
    abas_->addTab(jogador_, "Jogador");
    meio->addWidget(abas_, 1);
    v->addLayout(meio, 1);

    acoes_ = new AcoesJogador(mundo, plantel_, grade_, jogador_, this);
    connect(grade_, &QTableWidget::customContextMenuRequested, acoes_, &AcoesJogador::menu);
    connect(jogador_, &PainelJogador::mudaposicao, acoes_, &AcoesJogador::mudaposicao);
    connect(jogador_, &PainelJogador::vende, acoes_, &AcoesJogador::vende);
    connect(jogador_, &PainelJogador::propoecontrato, acoes_, &AcoesJogador::propoecontrato);
    connect(jogador_, &PainelJogador::retiravenda, acoes_, &AcoesJogador::retiravenda);
    connect(jogador_, &PainelJogador::aposenta, acoes_, &AcoesJogador::aposenta);
    connect(acoes_, &AcoesJogador::elencomudou, this, &TelaPrincipal::elencomudou);
    connect(acoes_, &AcoesJogador::escalacaomudou, this, [this] {
        time_->listaesquemas();
        mostracontagem();
    });
    connect(acoes_, &AcoesJogador::conferirescalacao, this, [this] {
        jogar_->setEnabled(false);
        motivo_->setText("Confira a escalação após a mudança de posição");
    });

    auto* botoes = new QHBoxLayout;
    RotuloClicavel* envelope = criaenvelope(centro);
    connect(envelope, &RotuloClicavel::clicado, this, &TelaPrincipal::abrenoticias);
    botoes->addWidget(envelope);
    auto* noticias = new QPushButton("Notícias", centro);
    noticias->setObjectName("botaonoticias");
    noticias->setShortcut(Qt::Key_F7);
    connect(noticias, &QPushButton::clicked, this, &TelaPrincipal::abrenoticias);
    botoes->addWidget(noticias);
    botoes->addStretch(1);
    motivo_ = new QLabel(centro);
    motivo_->setObjectName("motivo");
    motivo_->setStyleSheet("color: rgb(180, 0, 0);");
    botoes->addWidget(motivo_);
    jogar_ = new QPushButton("Jogar >>", centro);
    jogar_->setObjectName("jogar");
    connect(jogar_, &QPushButton::clicked, this, &TelaPrincipal::confirma);
    botoes->addWidget(jogar_);
    v->addLayout(botoes);
    setCentralWidget(centro);

    // The squad first: showing it checks the contracts, which may post to the inbox.
    montaplantel(false);
    atualiza();
    resize(800, 600);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
    // The drop-down menus are windows of their own: they do not take the window's grown type.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font());
    // Wide enough for the whole menu bar when the screen has room; 800 x 600 otherwise, where
    // the menu folds its last entries behind its arrow.
    if (QScreen* tela = screen()) {
        const int menu = menuBar()->sizeHint().width() + 8;
        if (width() < menu) resize(std::min(menu, tela->availableGeometry().width()), height());
        // A window already as wide as the screen (grown with a large display's scale) gets a
        // menu type a little smaller rather than hiding entries.
        QFont f = menuBar()->font();
        for (int passo = 0;
             passo < 8 && f.pointSizeF() > 6 && menuBar()->sizeHint().width() + 8 > width();
             ++passo) {
            f.setPointSizeF(f.pointSizeF() * 0.94);
            menuBar()->setFont(f);
        }
    }
    ajustaaotamanho();
}

TelaPrincipal::~TelaPrincipal() = default;

void TelaPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (crescido_ || e->spontaneous()) return;
    crescido_ = true;
    // Tall enough for the whole squad when the screen has room: a large display, scaled by 1,
    // would otherwise show the designed 600 pixels and a scroll bar. Measured once laid out
    // and styled, as the rows then have their real height.
    const int falta = grade_->verticalHeader()->length() - grade_->viewport()->height();
    if (falta > 0) {
        resize(width(), height() + falta + 2);
        cabenatela(this);
    }
}

void TelaPrincipal::defineopcoes(std::filesystem::path arquivo) {
    time_->defineopcoes(std::move(arquivo));
}

void TelaPrincipal::ajustaaotamanho() {
    // Thirteen columns share the designed width: tight margins and a narrow side panel leave
    // the names room to show in full. Sizes follow the window's scale.
    const double f = std::max(1.0, width() / 800.0);
    grade_->ajusta(font(), f);
    QFont negrito = font();
    negrito.setBold(true);
    motivo_->setFont(negrito);
    abas_->setMinimumWidth(static_cast<int>(170 * f));
    abas_->setMaximumWidth(static_cast<int>(190 * f));
    preenchegrade();
}

void TelaPrincipal::atualiza() {
    const Mundo& m = *mundo_;
    const int c = m.estado.timeatual;
    const bool valido = c >= 0 && c < static_cast<int>(m.times.size());
    const TTime* t = valido ? &m.times[static_cast<size_t>(c)] : nullptr;
    clube_->setText(t ? qs(t->nome.utf8()) : QString());
    const QIcon bandeira = iconebandeiraclube(m, c);
    bandeira_->setPixmap(bandeira.isNull() ? QPixmap() : bandeira.pixmap(30, 20));
    // In a shared game the coach on turn is named as such, here and in the title bar.
    const QString vez = qs(textovez(m, c));
    tecnico_->setText(vez);
    if (m.estado.numtecnicoshumanos > 1 && !tecnico_->font().bold()) {
        QFont negrito = tecnico_->font();
        negrito.setBold(true);
        tecnico_->setFont(negrito);
    }
    // The window system adds the game's name after the title.
    setWindowTitle(m.estado.numtecnicoshumanos > 1 && !vez.isEmpty() ? vez : "Tarvello 2008");
    dinheiro_->setText(t ? qs(textodinheiromil(t->dinheiro)) : QString());
    liga_->setText(qs(competicaodehoje(m, c)));
    noticias_->setText(t ? qs(textonaolidas(naolidas(m, c))) : QString());
    tatica_->setText(t ? QString("Tática: %1, marcação %2, ataques %3")
                             .arg(nomeestilo(t->estilo),
                                  QString(nomemarcacao(t->marcacao)).toLower(),
                                  QString(nomefoco(t->concentraataques)).toLower())
                       : QString());
    const std::string adv = t ? textoproximoadversario(m, c) : std::string();
    adversario_->setText(adv.empty() ? QString() : "Próximo jogo: " + qs(adv));
    const int d = m.estado.dataatual;
    if (d >= 1 && d <= static_cast<int>(m.calendario.size()))
        data_->setText("Data: " +
                       qs(textodatacurta(m.calendario[static_cast<size_t>(d - 1)].data)));
    time_->mostraclube(t);
}

int TelaPrincipal::coluna(const QString& chave) const { return col(chave.toStdString()); }

int TelaPrincipal::jogadordalinha(int linha) const {
    if (linha < 0 || linha >= static_cast<int>(plantel_.linhas.size())) return 0;
    return plantel_.linhas[static_cast<size_t>(linha)].jogador;
}

void TelaPrincipal::montaplantel(bool mantem) {
    jogar_->setEnabled(false);
    plantel_ = tarvello::montaplantel(*mundo_, mundo_->estado.timeatual, mantem);
    preenchegrade();
    time_->listaesquemas();
    mostracontagem();
    if (!plantel_.linhas.empty()) jogador_->mostra(plantel_.linhas.front().jogador);
}

void TelaPrincipal::preenchegrade() {
    grade_->preenche();
    // Captain and free-kick lists follow the grid order.
    time_->preencheescolhas();
}

void TelaPrincipal::mostracontagem() {
    const TContagem& c = plantel_.contagem;
    time_->mostracontagem(c);
    jogar_->setEnabled(c.podejogar);
    motivo_->setText(c.podejogar ? QString() : qs(c.motivo));
}

void TelaPrincipal::clicou(int linha, int coluna) {
    const int j = jogadordalinha(linha);
    if (j <= 0) return;
    jogador_->mostra(j);
    if (coluna == col("status")) {
        if (clicastatus(*mundo_, plantel_, linha)) {
            grade_->preenchelinha(linha);
            mostracontagem();
        }
    } else if (coluna == col("funcaojog")) {
        escolhefuncao(linha);
    }
}

void TelaPrincipal::escolhefuncao(int linha) {
    const int j = jogadordalinha(linha);
    const int posicao = mundo_->jogadores[static_cast<size_t>(j)].posicao;
    QMenu menu(this);
    menu.setObjectName("funcoes");
    const int n = posicao == kGoleiro ? 1 : posicao == kZagueiro ? 2 : 3;
    for (int f = 0; f < n; ++f) menu.addAction(qs(nomefuncao(posicao, f)))->setData(f);
    escalatela(&menu);  // in the grid's type, grown with the display like the window
    const QRect r = grade_->visualItemRect(grade_->item(linha, col("funcaojog")));
    QAction* a = menu.exec(grade_->viewport()->mapToGlobal(r.bottomLeft()));
    if (!a) return;
    mudafuncao(*mundo_, plantel_, linha, a->data().toInt());
    grade_->preenchelinha(linha);
    mostracontagem();
}

void TelaPrincipal::abreclubes(int time) {
    TelaClubes t(*mundo_, time, mundo_->estado.timeatual, this);
    t.exec();
    if (t.mudou()) elencomudou();
    atualiza();
}

void TelaPrincipal::abrebusca() {
    TelaBusca t(*mundo_, mundo_->estado.timeatual, this);
    bool mudou = false;
    connect(&t, &TelaBusca::elencomudou, this, [&mudou] { mudou = true; });
    t.exec();
    if (mudou) elencomudou();
    atualiza();
}

void TelaPrincipal::elencomudou() {
    // The squad grid, counts and formations are rebuilt around the line-up already picked.
    montaplantel();
    atualiza();
}

void TelaPrincipal::abrefinancas() {
    TelaFinancas t(*mundo_, mundo_->estado.timeatual, this);
    t.exec();
    atualiza();
}

void TelaPrincipal::abreemprestimo() {
    TelaEmprestimo t(*mundo_, mundo_->estado.timeatual, this);
    connect(&t, &TelaEmprestimo::dinheiromudou, this, &TelaPrincipal::atualiza);
    t.exec();
    atualiza();
}

bool TelaPrincipal::eventFilter(QObject* o, QEvent* e) {
    if ((o == dinheiro_ || o == seudinheiro_) && e->type() == QEvent::MouseButtonRelease) {
        abrefinancas();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void TelaPrincipal::ordena(int coluna) {
    if (coluna == col("salario")) {
        ordemsalario_ = ordemsalario_ == 1 ? 2 : 1;
        ordenaplantel(*mundo_, plantel_, kPorSalario, ordemsalario_ == 1);
    } else if (coluna == col("passe")) {
        ordemvalor_ = ordemvalor_ == 1 ? 2 : 1;
        ordenaplantel(*mundo_, plantel_, kPorValor, ordemvalor_ == 1);
    } else if (coluna == col("posicaojog")) {
        ordenaplantel(*mundo_, plantel_, kPorPosicao);
    } else {
        return;
    }
    preenchegrade();
}

void TelaPrincipal::confirma() {
    if (!confirmaescalacao(*mundo_, plantel_)) {
        mostracontagem();
        return;
    }
    jogar_->setEnabled(false);
    emit jogar();
}

void TelaPrincipal::closeEvent(QCloseEvent* e) {
    // Alt+F4 does not leave the game; "Sair do jogo" does.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

}  // namespace tarvello
