/*
 * Builds the editor window and holds the parts shared by the club, national and squad code: the
 * stacked pair of list grids, the coloured panel with its clickable labels, the squad grid with
 * its footer, and the helpers for opening dialogs and showing warnings. vistaselecoes_ decides
 * which list drives the panel and squad, and elencoatual() turns it, with clube_ or pais_, into
 * the squad reference. Buttons, shortcuts and grid signals are wired in the constructor, while
 * clicks on the crest and panel labels, keys on the squad and drops on the national button arrive
 * through eventFilter. The constructor ends by filling both lists and opening the club view.
 */
#include "editor/screens/editor_tela.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bandeiras.h"
#include "database/escudos.h"
#include "editor/clubes.h"
#include "editor/screens/campos_editor.h"
#include "editor/screens/editor_colunas.h"
#include "editor/screens/clube_dialogo.h"
#include "editor/screens/escudo_dialogo.h"
#include "editor/screens/jogador_dialogo.h"
#include "editor/screens/selecao_dialogo.h"
#include "editor/screens/transferencia_dialogo.h"
#include "editor/selecoes.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

using namespace gradeseditor;

namespace {

// Grid with whole-row, one-at-a-time selection, no in-place editing and column 0 hidden, since
// that column holds the index every row lookup uses.
QTableWidget* criagrade(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* g = new QTableWidget(pai);
    g->setObjectName(nome);
    g->setColumnCount(static_cast<int>(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->setIconSize(QSize(kLarguraBandeira, kAlturaBandeira));
    g->setColumnHidden(0, true);
    return g;
}

// Flat tool button drawn with a standard style icon at 28x28; the tooltip is its only label.
QToolButton* icone(QWidget* pai, const char* nome, QStyle::StandardPixmap figura,
                   const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setIcon(pai->style()->standardIcon(figura));
    b->setIconSize(QSize(28, 28));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

// Panel label with a hand cursor, as each one is clickable; a bold one is 1.3 times the default
// point size, e.g. 9 pt becomes 11.7 pt.
QLabel* texto(QWidget* pai, const char* nome, bool negrito = false) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        l->setFont(f);
    }
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

TelaEditor::TelaEditor(std::unique_ptr<BaseEditor> base, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), base_(std::move(base)) {
    setObjectName("TForm3");
    setWindowTitle("Editor de Equipes");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 64, 0));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* v = new QVBoxLayout(this);
    // Icon bar and the two tab buttons.
    auto* barra = new QHBoxLayout;
    auto* bAdicionar =
        icone(this, "adicionar", QStyle::SP_FileDialogNewFolder, "Adicionar equipe ou seleção");
    auto* bEditar =
        icone(this, "editar", QStyle::SP_FileDialogDetailedView, "Editar equipe ou seleção");
    auto* bExcluir = icone(this, "excluir", QStyle::SP_TrashIcon, "Excluir equipe");
    auto* bAdJog = icone(this, "adicionarjogador", QStyle::SP_FileIcon, "Adicionar jogador (F1)");
    auto* bEdJog = icone(this, "editarjogador", QStyle::SP_FileDialogInfoView, "Editar jogador");
    auto* bExJog =
        icone(this, "excluirjogador", QStyle::SP_DialogDiscardButton, "Deletar jogador (Del)");
    auto* bVoltar = icone(this, "voltar", QStyle::SP_ArrowBack, "Voltar ao menu inicial");
    auto* bSair = icone(this, "sair", QStyle::SP_BrowserStop, "Sair do jogo");
    botaoclubes_ = new QPushButton("Clubes", this);
    botaoclubes_->setObjectName("clubes");
    botaoselecoes_ = new QPushButton("Seleções", this);
    botaoselecoes_->setObjectName("selecoes");
    for (auto* b : {botaoclubes_, botaoselecoes_}) {
        b->setCheckable(true);
        b->setMinimumSize(110, 32);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The national button accepts drops so a player dragged from the squad can be copied to his
    // national team; its drag events are handled in eventFilter.
    botaoselecoes_->setAcceptDrops(true);
    botaoselecoes_->installEventFilter(this);
    barra->addWidget(botaoclubes_);
    barra->addWidget(botaoselecoes_);
    barra->addSpacing(24);
    for (auto* b : {bAdicionar, bEditar, bExcluir}) barra->addWidget(b);
    barra->addSpacing(24);
    for (auto* b : {bAdJog, bEdJog, bExJog}) barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(bVoltar);
    barra->addWidget(bSair);
    v->addLayout(barra);

    auto* corpo = new QHBoxLayout;
    listas_ = new QStackedWidget(this);
    // The titles follow the kC column order; the empty title is the flag column and "id" is the
    // hidden index column.
    clubes_ = criagrade(this, "listaclubes", {"id", "Clube", "", "País", "Nível"});
    clubes_->setColumnWidth(kCClube, 190);
    clubes_->horizontalHeader()->setSectionResizeMode(kCClube, QHeaderView::Stretch);
    clubes_->setColumnWidth(kCBandeira, 40);
    clubes_->setColumnWidth(kCPais, 130);
    clubes_->setColumnWidth(kCNivel, 50);
    // Header clicks are handled by ordenaclubes, which chooses between a country sort and the
    // table's own sort.
    clubes_->horizontalHeader()->setSectionsClickable(true);
    selecoes_ = criagrade(this, "listaselecoes", {"idsel", "", "Seleção Nacional", "Nível"});
    selecoes_->setColumnWidth(kSBandeira, 40);
    selecoes_->horizontalHeader()->setSectionResizeMode(kSNome, QHeaderView::Stretch);
    selecoes_->setColumnWidth(kSNivel, 50);
    listas_->addWidget(clubes_);
    listas_->addWidget(selecoes_);
    listas_->setMinimumWidth(440);
    corpo->addWidget(listas_, 4);

    auto* direita = new QVBoxLayout;
    painel_ = new QFrame(this);
    painel_->setObjectName("painel");
    painel_->setFrameShape(QFrame::StyledPanel);
    painel_->setAutoFillBackground(true);
    painel_->setMinimumHeight(150);
    auto* gp = new QGridLayout(painel_);
    escudo_ = new QLabel(painel_);
    escudo_->setObjectName("escudo");
    escudo_->setFixedSize(110, 110);
    escudo_->setAlignment(Qt::AlignCenter);
    escudo_->setCursor(Qt::PointingHandCursor);
    escudo_->setToolTip("Clique para escolher o escudo");
    // A click on the crest is caught in eventFilter and opens the crest choice, or the team editor
    // in the national view.
    escudo_->installEventFilter(this);
    gp->addWidget(escudo_, 0, 0, 5, 1);
    nomecompleto_ = texto(painel_, "nomecompleto", true);
    nome_ = texto(painel_, "nome");
    nivel_ = texto(painel_, "nivel");
    tecnico_ = texto(painel_, "tecnico");
    estadio_ = texto(painel_, "estadio");
    gp->addWidget(nomecompleto_, 0, 1, 1, 3);
    gp->addWidget(nome_, 1, 1, 1, 3);
    gp->addWidget(nivel_, 2, 1, 1, 3);
    gp->addWidget(tecnico_, 3, 1, 1, 3);
    gp->addWidget(estadio_, 4, 1, 1, 3);
    bandeira_ = new QLabel(painel_);
    pais_rotulo_ = texto(painel_, "pais");
    bandeiraestado_ = new QLabel(painel_);
    estado_ = texto(painel_, "estado");
    auto* linhapais = new QHBoxLayout;
    linhapais->addWidget(bandeira_);
    linhapais->addWidget(pais_rotulo_);
    linhapais->addSpacing(16);
    linhapais->addWidget(bandeiraestado_);
    linhapais->addWidget(estado_);
    linhapais->addStretch(1);
    gp->addLayout(linhapais, 5, 0, 1, 4);
    gp->setColumnStretch(3, 1);
    // Each of these labels, when clicked, opens the editor for the current club or team through
    // eventFilter.
    for (QLabel* l : {nomecompleto_, nome_, nivel_, tecnico_, estadio_, pais_rotulo_, estado_})
        l->installEventFilter(this);
    direita->addWidget(painel_);

    elenco_ = criagrade(this, "elenco",
                        {"idjog", "", "", "Nome", "Posição", "País", "Idade", "Características"});
    elenco_->setColumnWidth(kJStatus, 28);
    elenco_->setColumnWidth(kJEstrela, 24);
    elenco_->setColumnWidth(kJNome, 220);
    elenco_->setColumnWidth(kJPosicao, 90);
    elenco_->setColumnWidth(kJPais, 44);
    elenco_->setColumnWidth(kJIdade, 50);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    // The squad grid only starts drags; the drop target is the national button.
    elenco_->setDragEnabled(true);
    elenco_->setDragDropMode(QAbstractItemView::DragOnly);
    elenco_->setContextMenuPolicy(Qt::CustomContextMenu);
    direita->addWidget(elenco_, 1);
    auto* rodape = new QHBoxLayout;
    total_ = new QLabel(this);
    total_->setObjectName("total");
    titulares_ = new QLabel(this);
    titulares_->setObjectName("titulares");
    rodape->addWidget(total_);
    rodape->addSpacing(24);
    rodape->addWidget(titulares_);
    rodape->addSpacing(24);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    rodape->addWidget(aviso_, 1);
    direita->addLayout(rodape);
    // Which world is being edited: an installed game keeps it in the player's own folder.
    auto* pasta = new QLabel(
        "Pasta dos times: " + QString::fromStdString((base_->raiz / "teams").string()), this);
    pasta->setObjectName("pastadados");
    pasta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    direita->addWidget(pasta);
    corpo->addLayout(direita, 6);
    v->addLayout(corpo, 1);

    connect(botaoclubes_, &QPushButton::clicked, this, &TelaEditor::mostraclubes);
    connect(botaoselecoes_, &QPushButton::clicked, this, &TelaEditor::mostraselecoes);
    connect(bAdicionar, &QToolButton::clicked, this, &TelaEditor::adicionar);
    connect(bEditar, &QToolButton::clicked, this, &TelaEditor::editar);
    connect(bExcluir, &QToolButton::clicked, this, &TelaEditor::excluir);
    connect(bAdJog, &QToolButton::clicked, this, &TelaEditor::adicionajogador);
    connect(bEdJog, &QToolButton::clicked, this, &TelaEditor::editajogador);
    connect(bExJog, &QToolButton::clicked, this, &TelaEditor::excluijogador);
    connect(bVoltar, &QToolButton::clicked, this, &TelaEditor::voltar);
    connect(bSair, &QToolButton::clicked, qApp, &QApplication::quit);
    // currentCellChanged passes the new row first; -1 means no row, which is ignored.
    connect(clubes_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0) listtime(indicedalinha(clubes_, linha, kCId));
    });
    connect(selecoes_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0) listjogselecao(indicedalinha(selecoes_, linha, kSId));
    });
    connect(clubes_, &QTableWidget::cellDoubleClicked, this, &TelaEditor::editar);
    connect(selecoes_, &QTableWidget::cellDoubleClicked, this, &TelaEditor::editar);
    connect(clubes_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TelaEditor::ordenaclubes);
    connect(elenco_, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != kJStatus) editajogador();  // quick clicks on the mark only toggle it
    });
    connect(elenco_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        // A single click on the mark column toggles the starter flag through the rule, as the grid
        // itself cannot check it.
        if (coluna == kJStatus) alternatitular(linha);
    });
    connect(elenco_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction("Adicionar jogador", this, &TelaEditor::adicionajogador);
        menu.addAction("Deletar Jogador", this, &TelaEditor::excluijogador);
        menu.addAction("Editar Jogador", this, &TelaEditor::editajogador);
        QAction* t = menu.addAction("Transferir jogador", this, &TelaEditor::transferir);
        // Transfers exist only between clubs, so the entry is disabled in the national view.
        t->setEnabled(!vistaselecoes_);
        menu.exec(elenco_->viewport()->mapToGlobal(pos));
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TelaEditor::adicionajogador);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TelaEditor::salvanovamente);
    elenco_->installEventFilter(this);  // Del and F5 on the squad list
    setTabOrder(clubes_, selecoes_);
    setTabOrder(selecoes_, elenco_);

    // Fills the whole available area of the primary screen, if there is one.
    if (QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
    // Both lists are filled before mostraclubes, so its first-row selection has rows to pick from.
    preencheclubes(clubeslistados(*base_));
    preencheselecoes();
    mostraclubes();
}

TelaEditor::~TelaEditor() = default;

RefElenco TelaEditor::elencoatual() const {
    // In the national view the squad is the team of pais_, otherwise the club clube_; either may
    // be -1 when nothing is chosen.
    return vistaselecoes_ ? RefElenco{true, pais_} : RefElenco{false, clube_};
}

int TelaEditor::slotselecionado() const {
    const int linha = elenco_->currentRow();
    // No selected item means no player, even if currentRow still points at a row.
    if (elenco_->selectedItems().isEmpty()) return -1;
    const int id = indicedalinha(elenco_, linha, kJId);
    // The id column holds slot plus one, e.g. id 3 gives slot 2; an id of 0 or less gives -1.
    return id > 0 ? id - 1 : -1;
}

int TelaEditor::abre(QDialog& dialogo) {
    const int r = dialogo.exec();
    // The keys (F1, F2, Del, F5) come back to this window, with or without a window manager.
    activateWindow();
    return r;
}

void TelaEditor::avisa(const std::string& erro) {
    // An empty message means success and shows nothing, so callers pass a base function's answer
    // straight in.
    if (erro.empty()) return;
    mostramensagem(this, qs(erro), Icone::Aviso);
    activateWindow();
}

void TelaEditor::recolore(QTableWidget* g) {
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (auto* i = g->item(r, c)) i->setBackground(corlinha(r));
}

void TelaEditor::pintapainel(int32_t corfundo, int32_t cortexto) {
    QPalette p = painel_->palette();
    p.setColor(QPalette::Window, corqt(corfundo));
    p.setColor(QPalette::WindowText, corqt(cortexto));
    painel_->setPalette(p);
    // Each panel label gets the same palette so its text takes the team's text colour over the
    // team's background.
    for (QLabel* l : painel_->findChildren<QLabel*>()) l->setPalette(p);
}

void TelaEditor::adicionar() {
    if (vistaselecoes_)
        incluiselecao();
    else
        incluiclube();
}

void TelaEditor::editar() {
    if (vistaselecoes_)
        alteraselecao();
    else
        alteraclube();
}

bool TelaEditor::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == botaoselecoes_) {
        if ((e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)) {
            auto* d = static_cast<QDropEvent*>(e);
            // A drag over the national button is taken only from the squad grid and only in the
            // club view; anything else goes on unhandled.
            if (d->source() == elenco_ && !vistaselecoes_) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            // The drop itself is accepted from the squad in either view, and soltanaselecao then
            // ignores it in the national view.
            if (d->source() == elenco_) {
                d->acceptProposedAction();
                soltanaselecao();
                return true;
            }
        }
        return false;
    }
    if (alvo == elenco_ && e->type() == QEvent::KeyPress) {
        // On the squad grid, Del deletes and F5 ages the selected player; any other key is left to
        // the grid.
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Delete) {
            excluijogador();
            return true;
        }
        if (tecla == Qt::Key_F5) {
            envelhece();
            return true;
        }
        return false;
    }
    // Acts on the left-button release, not the press, for the crest and the panel labels.
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (alvo == escudo_) {
            clicaescudo();
            return true;
        }
        // Limited to labels whose parent is the panel, so only the panel's own labels open the
        // editor.
        if (qobject_cast<QLabel*>(alvo) && static_cast<QWidget*>(alvo)->parentWidget() == painel_) {
            editar();
            return true;
        }
    }
    return QWidget::eventFilter(alvo, e);
}

}  // namespace tarvello
