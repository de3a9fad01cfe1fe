/*
 * A window listing one club's matches. The constructor builds the competition filter, keeping each
 * entry's code in `filtros_` at the same position as in the combo. `preenche` asks `jogosdoclube`
 * for the chosen filter's match indexes and keeps them in `linhas_`, so a row number maps to a
 * match, for instance when a double-click opens its report. Columns are first sized to their
 * contents to size the window. The competition and club columns are then fixed and shared out by
 * `distribuicolunas` after every fill and every viewport resize.
 */
#include "competitions/screens/calendario_clube_tela.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/financas.h"
#include "competitions/calendario.h"
#include "competitions/jogosdatemporada.h"
#include "competitions/vagas.h"
#include "match/relatorios.h"
#include "match/screens/relatorio_tela.h"
#include "model/datas.h"
#include "model/mundo.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

QString texto(const std::string& s) {
    // The explicit length lets the text keep any byte the string holds instead of stopping at a
    // null.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// An index outside the clubs list gives empty text instead of reading past the vector.
QString nomeclube(const Mundo& m, int t) {
    return t >= 0 && t < static_cast<int>(m.times.size())
               ? texto(m.times[static_cast<size_t>(t)].nome.utf8())
               : QString();
}

// "02/01/2008 - qua"
QString nxdata(double data) {
    // Indexed with `diadasemana - 1`, so a value of 1 is "dom".
    static const char* const kDias[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    const TDataCivil d = decodificadata(data);
    return QString("%1/%2/%3 - %4")
        .arg(d.dia, 2, 10, QChar('0'))
        .arg(d.mes, 2, 10, QChar('0'))
        .arg(d.ano)
        .arg(QString::fromUtf8(kDias[diadasemana(data) - 1]));
}

// Enabled and selectable but never editable. The table takes ownership once `setItem` is called.
QTableWidgetItem* item(const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setTextAlignment(a);
    return i;
}

}  // namespace

TelaCalendarioClube::TelaCalendarioClube(Mundo& m, int time, QWidget* parent)
    : QWidget(parent), m_(m), time_(time) {
    setObjectName("TForm18");
    setWindowTitle("Calendário Jogos");

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);
    auto* nome = new QLabel(nomeclube(m, time), this);
    nome->setObjectName("nometime");
    QFont f = nome->font();
    f.setBold(true);
    nome->setFont(f);
    topo->addWidget(nome);
    topo->addStretch(1);
    topo->addWidget(new QLabel("Mostrar:", this));
    mostrar_ = new QComboBox(this);
    mostrar_->setObjectName("mostrar");
    topo->addWidget(mostrar_);

    // The filter offers the competitions this club can play this season.
    const TEstadoJogo& e = m.estado;
    // With a bad club index `c` stays null and only the filters that need no club are offered.
    const bool valido = time >= 0 && time < static_cast<int>(m.times.size());
    const TTime* c = valido ? &m.times[static_cast<size_t>(time)] : nullptr;
    // Confederation 1 only changes the names; the competition codes are the same.
    const bool sulamericano = c && confederacaocopas(c->pais) == 1;
    // Adds to the combo and to `filtros_` together, so combo index i always reads `filtros_[i]`.
    auto adiciona = [&](const QString& t, int codigo) {
        mostrar_->addItem(t);
        filtros_.push_back(codigo);
    };
    adiciona("Todos os jogos", -1);
    adiciona("Nacional", kLiga);
    adiciona("Amistosos", kAmistoso);
    if (e.ckcopa) adiciona("Copa", kCopaNacional);
    if (e.ckestadual) adiciona("Estadual", kEstadual);
    // The club plays the competition when it has a group (above 0) or its entry flag is set.
    if (c && (c->grupolib > 0 || c->nalib))
        adiciona(sulamericano ? "Libertadores" : "Liga Campeões", kContinental1);
    if (c && (c->gruposul > 0 || c->nasul))
        adiciona(sulamericano ? "Sul-Americana" : "Copa UEFA", kContinental2);

    grade_ = new QTableWidget(this);
    grade_->setObjectName("jogos");
    grade_->setColumnCount(8);
    grade_->setHorizontalHeaderLabels(
        {"Data", "", "Resultado", "Competição", "Mandante", "Visitante", "Público", "Renda"});
    grade_->verticalHeader()->hide();
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 4);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column at its content's width, to measure the window below.
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    raiz->addWidget(grade_, 1);

    auto* baixo = new QHBoxLayout;
    raiz->addLayout(baixo);
    baixo->addStretch(1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    fechar->setDefault(true);
    baixo->addWidget(fechar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Connected only after the combo is filled: the first `addItem` emits `currentIndexChanged`,
    // and `preenche` would otherwise run before `grade_` exists.
    connect(mostrar_, &QComboBox::currentIndexChanged, this, &TelaCalendarioClube::preenche);
    // A played match opens its stored report.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // Guards against a row outside `linhas_`.
        if (r >= 0 && r < static_cast<int>(linhas_.size()))
            abrerelatorio(this, m_, relatoriodapartida(m_, linhas_[static_cast<size_t>(r)]));
    });

    // The first fill is called here because no signal fires after the connection.
    preenche();
    // The window asks for the width that shows every column whole; scaled to a screen it may
    // not fit, and then the competition's name gives way before the clubs' names do.
    resize(std::max(800, grade_->horizontalHeader()->length() + 60), 560);
    // From here these three no longer follow their contents, so the widths set by
    // `distribuicolunas` hold.
    for (int c : {3, 4, 5}) grade_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    // The viewport's resize events reach `eventFilter`, which shares out the width again.
    grade_->viewport()->installEventFilter(this);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

bool TelaCalendarioClube::eventFilter(QObject* alvo, QEvent* e) {
    // The grid's visible width is known only once the layout has placed it.
    if (alvo == grade_->viewport() && e->type() == QEvent::Resize) distribuicolunas();
    // Events are passed on, so the grid still handles them.
    return QWidget::eventFilter(alvo, e);
}

// Worked example: 600 free pixels, competition 150 and clubs 200 give min(150, max(200, 120)) =
// 150 and clubs 225 each. With 400 free pixels: min(150, max(0, 80)) = 80 and clubs 160 each. The
// competition column keeps a fifth of the space unless its text is narrower.
void TelaCalendarioClube::distribuicolunas() {
    QHeaderView* h = grade_->horizontalHeader();
    int outras = 0;
    for (int c = 0; c < grade_->columnCount(); ++c)
        if (c < 3 || c > 5) outras += h->sectionSize(c);
    // Free space is the viewport width less columns 0–2, 6 and 7.
    const int livre = grade_->viewport()->width() - outras;
    // The widest cell of a column (the view's own measure, reached through its public base).
    const QAbstractItemView* v = grade_;
    const int competicao = std::max(v->sizeHintForColumn(3), h->sectionSizeHint(3));
    const int clube =
        std::max({v->sizeHintForColumn(4), v->sizeHintForColumn(5), h->sectionSizeHint(4)});
    int c3 = std::min(competicao, std::max(livre - 2 * clube, livre / 5));
    const int c45 = std::max(0, (livre - c3) / 2);
    // Recomputed so any odd pixel goes to the competition column: 601 free pixels give clubs 225
    // each and competition 151.
    c3 = std::max(0, livre - 2 * c45);
    h->resizeSection(3, c3);
    h->resizeSection(4, c45);
    h->resizeSection(5, c45);
}

void TelaCalendarioClube::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TelaCalendarioClube::preenche() {
    // An empty combo (-1) or an index outside `filtros_` shows every match.
    const int i = mostrar_->currentIndex();
    const int codigo =
        i >= 0 && i < static_cast<int>(filtros_.size()) ? filtros_[static_cast<size_t>(i)] : -1;
    linhas_ = jogosdoclube(m_, time_, codigo);
    // Crests are cached for this fill only.
    CacheEscudos escudos;
    grade_->setRowCount(static_cast<int>(linhas_.size()));
    for (int r = 0; r < static_cast<int>(linhas_.size()); ++r) {
        const TPartida& p = m_.partidas[static_cast<size_t>(linhas_[static_cast<size_t>(r)])];
        // "C" in blue for home matches, "F" in red for away matches.
        const bool casa = p.mandante == time_;
        auto* lado = item(casa ? "C" : "F", Qt::AlignCenter);
        lado->setForeground(casa ? QColor(0, 0, 160) : QColor(180, 0, 0));
        const QString resultado =
            p.jogado ? QString("%1 x %2").arg(p.golsmandante).arg(p.golsvisitante) : QString("x");
        grade_->setItem(r, 0, item(nxdata(p.data)));
        grade_->setItem(r, 1, lado);
        grade_->setItem(r, 2, item(resultado, Qt::AlignCenter));
        grade_->setItem(r, 3, item(texto(nomecompeticao(m_, p.competicao, p.liga))));
        auto* mandante = item(nomeclube(m_, p.mandante));
        mandante->setIcon(escudos.icone(m_, p.mandante));
        auto* visitante = item(nomeclube(m_, p.visitante));
        visitante->setIcon(escudos.icone(m_, p.visitante));
        grade_->setItem(r, 4, mandante);
        grade_->setItem(r, 5, visitante);
        grade_->setItem(r, 6,
                        item(p.jogado ? texto(formatadinheiro(p.publico)) : QString(),
                             Qt::AlignRight | Qt::AlignVCenter));
        grade_->setItem(r, 7,
                        item(p.jogado ? texto(textodinheiro(p.renda)) : QString(),
                             Qt::AlignRight | Qt::AlignVCenter));
        for (int col = 0; col < grade_->columnCount(); ++col)
            grade_->item(r, col)->setBackground(corlinha(r));
    }
    // New rows change the content widths, so the fixed columns are shared out again.
    distribuicolunas();
}

}  // namespace tarvello
