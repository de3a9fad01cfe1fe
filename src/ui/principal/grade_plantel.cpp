/*
 * Fills the main screen's squad table, one row per line of a TPlantel, with text, icons, hints,
 * row colours and hidden values for sorting. The column layout lives only in kColunas, and every
 * cell is placed by key through coluna, so a column added or moved there goes the same way
 * everywhere. Shirt-status and morale icons are painted on first use and cached by image number.
 * preenche rebuilds all rows from the squad and must run again after it changes; ajusta adapts the
 * type and row height to a display scale.
 */
#include "ui/principal/grade_plantel.h"

#include <algorithm>

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

#include "club/plantel.h"
#include "club/plantel_textos.h"
#include "club/financas.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/barra_energia.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
// The view is copied with its explicit size because a string_view need not end in a null
// character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Grid columns in order: key and header text. The hidden ones carry the index, the numbers
// sorted by and the line-up status.
struct TColuna {
    const char* chave;
    const char* titulo;
    bool oculta;
    // Headings without a hint get no tooltip.
    const char* dica = nullptr;  // the full word behind a short heading
};
// The order here is the column order on screen. The hidden columns hold the player index, the raw
// transfer value and salary, and the line-up status as text.
constexpr TColuna kColunas[] = {
    {"id", "id", true},
    {"status", "Nº", false},
    {"posicaojog", "P", false},
    {"condicao", "", false},
    {"nome", "Nome", false},
    {"funcaojog", "Função", false},
    {"forca", "F", false, "Força"},
    {"energia", "Energia", false},
    {"salario", "Salário", false},
    {"passe", "Valor", false},
    {"gols", "G", false, "Gols"},
    {"habilidades", "Caract.", false, "Características"},
    {"idade", "Id.", false, "Idade"},
    {"moral", "M", false, "Moral"},
    {"passet", "passet", true},
    {"salariot", "salariot", true},
    {"nxstatus", "nxstatus", true},
};

// Every call in this file passes a key that is present in kColunas.
int col(std::string_view chave) { return GradePlantel::coluna(chave); }

// Shirt-number images: the number on the starter (green), reserve (amber) or unselected (grey)
// colour; 87 a red cross for an unavailable player, 88 a blue clock for one who may only play
// from the next match.
QIcon iconestatus(int imagem) {
    // One icon per image number, painted the first time that number is asked for.
    static QHash<int, QIcon> cache;
    auto it = cache.find(imagem);
    if (it != cache.end()) return *it;
    QPixmap px(26, 18);
    QColor fundo;
    QString texto;
    if (imagem == 87) {
        fundo = QColor(200, 40, 40);
        texto = "X";
    } else if (imagem == 88) {
        fundo = QColor(40, 90, 200);
        texto = "P";
    } else {
        // Any other image number packs colour × 29 + shirt number: colour 0 is green, 1 amber, 2
        // or more grey. For example, 38 gives colour 1 and number 9, an amber 9, and a number of 0
        // is shown as a dash.
        const int cor = imagem / 29, numero = imagem % 29;
        fundo = cor == 0   ? QColor(30, 150, 60)
                : cor == 1 ? QColor(230, 160, 20)
                           : QColor(170, 170, 170);
        texto = numero > 0 ? QString::number(numero) : QString("-");
    }
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fundo);
    p.setPen(fundo.darker(140));
    // The half-pixel offset places the one-pixel border on whole pixels inside the 26 by 18
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 25, 17), 4, 4);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(px.rect(), Qt::AlignCenter, texto);
    p.end();
    // insert returns the new entry, so the freshly painted icon is cached and returned in one
    // step.
    return *cache.insert(imagem, QIcon(px));
}

// Condition images as short marks: suspended, injured, three cards, and the star.
QString textocondicao(int imagem) {
    // From 5 upwards, except 12, the number means a star plus the mark of number − 4. For example,
    // 7 gives c 3, so "★+". Number 12 alone keeps c at 12, which has no mark, so it is a plain
    // star.
    const bool estrela = imagem >= 5 && imagem != 12;
    const int c = estrela ? imagem - 4 : imagem;
    QString t = c == 1 ? "S" : c == 3 ? "+" : c == 4 ? "3A" : "";
    if (estrela || imagem == 12) t = "★" + t;
    return t;
}
QString dicacondicao(int imagem) {
    // Decoded the same way as textocondicao, but 12 also passes imagem >= 5 below, so its hint is
    // just "Estrela".
    const int c = imagem >= 5 && imagem != 12 ? imagem - 4 : imagem;
    QString t = c == 1 ? "Suspenso" : c == 3 ? "Contundido" : c == 4 ? "3 cartões amarelos" : "";
    if (imagem >= 5) t = t.isEmpty() ? "Estrela" : "Estrela - " + t;
    return t;
}

QColor cormoral(int moral) {
    // Morale 1 or below is red, 2 is dark grey, and 3 or above is green.
    return moral <= 1 ? QColor(190, 30, 30) : moral == 2 ? QColor(60, 60, 60) : QColor(20, 130, 40);
}

QIcon iconemoral(int moral) {
    static QHash<int, QIcon> cache;
    // Clamped to 0..3, so the cache holds at most four icons whatever morale is passed.
    const int chave = std::clamp(moral, 0, 3);
    if (auto it = cache.find(chave); it != cache.end()) return *it;
    QPixmap px(14, 14);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(cormoral(chave));
    p.setPen(cormoral(chave).darker(150));
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    p.end();
    return *cache.insert(chave, QIcon(px));
}

// Position colours of the options are stored red in the low byte.
QColor corposicao(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QTableWidgetItem* celula(const QString& texto,
                         Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(texto);
    // Enabled and selectable only, so a cell can be neither edited nor checked.
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setTextAlignment(alinhamento);
    return i;
}
QTableWidgetItem* numero(int n) {
    auto* i = celula(QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
    // The value is also kept as data under UserRole, separate from the displayed text.
    i->setData(Qt::UserRole, n);
    return i;
}

}  // namespace

GradePlantel::GradePlantel(const Mundo& mundo, const TPlantel& plantel, QWidget* pai)
    : QTableWidget(pai), mundo_(&mundo), plantel_(&plantel) {
    setObjectName("plantel");
    setColumnCount(static_cast<int>(std::size(kColunas)));
    for (int c = 0; c < columnCount(); ++c) {
        auto* h = new QTableWidgetItem(kColunas[c].titulo);
        // Each heading carries its column key under UserRole alongside its visible title.
        h->setData(Qt::UserRole, QString(kColunas[c].chave));
        if (kColunas[c].dica) h->setToolTip(QString::fromUtf8(kColunas[c].dica));
        setHorizontalHeaderItem(c, h);
        setColumnHidden(c, kColunas[c].oculta);
    }
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(26, 18));
    setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalHeader()->setSectionsClickable(true);
    // Columns fit their contents, except the name, which takes the spare width, and energy, which
    // is fixed so ajusta can set its width.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(col("nome"), QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(16);
    horizontalHeader()->setSectionResizeMode(col("energia"), QHeaderView::Fixed);
    // The energy cells are drawn by the delegate as a bar.
    setItemDelegateForColumn(col("energia"), new DelegadoEnergia(this));
}

// A linear search over kColunas that returns -1 for an unknown key.
int GradePlantel::coluna(std::string_view chave) {
    for (int i = 0; i < static_cast<int>(std::size(kColunas)); ++i)
        if (std::string_view(kColunas[i].chave) == chave) return i;
    return -1;
}

void GradePlantel::ajusta(const QFont& fonte, double escala) {
    // Thirteen columns share the designed width: a slightly smaller type and a narrow energy
    // bar leave the names room to show in full.
    QFont fg = fonte;
    // Only a point-sized font is shrunk; a pixel-sized font reports -1 here and keeps its size.
    if (fg.pointSizeF() > 0) fg.setPointSizeF(fg.pointSizeF() * 0.9);
    setFont(fg);
    horizontalHeader()->setFont(fg);
    // The bar's column as wide as its title needs, margins included, and no wider.
    setColumnWidth(col("energia"), horizontalHeader()->sectionSizeHint(col("energia")));
    // Row height scales from a 20-pixel base: a scale of 1.5 gives 30.
    verticalHeader()->setDefaultSectionSize(static_cast<int>(20 * escala));
}

void GradePlantel::preenche() {
    // The row count follows the squad's lines, and every row is refilled.
    setRowCount(static_cast<int>(plantel_->linhas.size()));
    for (int l = 0; l < rowCount(); ++l) preenchelinha(l);
}

void GradePlantel::preenchelinha(int l) {
    const Mundo& m = *mundo_;
    const TLinhaPlantel& lp = plantel_->linhas[static_cast<size_t>(l)];
    // lp.jogador indexes the world's player list, so it must be within range.
    const TJogador& j = m.jogadores[static_cast<size_t>(lp.jogador)];
    const QString dica = qs(dicacontrato(m, lp.jogador));

    auto* id = celula(QString::number(lp.jogador));
    setItem(l, col("id"), id);
    auto* st = celula(QString());
    st->setIcon(iconestatus(imagemstatus(lp.status, j.numero)));
    setItem(l, col("status"), st);
    setItem(l, col("posicaojog"), celula(QChar(letraposicao(j.posicao)), Qt::AlignCenter));
    // One condition image drives the cell's mark, its hint and its colour.
    const int ic = imagemcondicao(m, lp.jogador);
    auto* cond = celula(textocondicao(ic), Qt::AlignCenter);
    cond->setToolTip(dicacondicao(ic));
    // Every mark is red except image 12, the plain star, and 0, which has no text; those two are
    // amber.
    if (ic != 12 && ic != 0)
        cond->setForeground(QColor(200, 0, 0));
    else
        cond->setForeground(QColor(200, 150, 0));
    setItem(l, col("condicao"), cond);
    setItem(l, col("nome"), celula(qs(j.nome.utf8())));
    setItem(l, col("funcaojog"), celula(qs(nomefuncao(j.posicao, j.funcao))));
    setItem(l, col("forca"), numero(j.forca));

    auto* valorenergia = numero(j.energia);
    valorenergia->setText({});  // the bar shows it; the number stays for sorting
    setItem(l, col("energia"), valorenergia);

    setItem(l, col("salario"),
            celula(qs(formatadinheiro(j.salario)), Qt::AlignRight | Qt::AlignVCenter));
    // Computed once and used for the short text, its full-money hint and the hidden passet column.
    const int valor = valorgrade(j);
    auto* passe = celula(qs(formatak(valor)), Qt::AlignRight | Qt::AlignVCenter);
    passe->setToolTip(qs(textodinheiromil(valor)));
    // Players up for sale show their value in blue.
    if (j.avenda) passe->setForeground(QColor(0, 0, 190));
    setItem(l, col("passe"), passe);
    setItem(l, col("gols"), numero(golsgrade(j)));
    auto* hab = celula(qs(textohabilidades(j, false)));
    hab->setToolTip(qs(textohabilidades(j, true)));
    setItem(l, col("habilidades"), hab);
    setItem(l, col("idade"), numero(j.idade));
    // The morale as a coloured mark, its word in the hint: the grid has no room for the words.
    auto* moral = celula(QString(), Qt::AlignCenter);
    moral->setIcon(iconemoral(j.moral));
    moral->setToolTip(qs(palavramoral(j.moral)));
    moral->setData(Qt::UserRole, j.moral + 7);
    setItem(l, col("moral"), moral);
    setItem(l, col("passet"), numero(valor));
    setItem(l, col("salariot"), numero(j.salario));
    setItem(l, col("nxstatus"), celula(QString::number(lp.status)));

    // The position colour is used only when list colours are on and the position is valid as an
    // index into cores; otherwise the row gets corlinha's colour.
    const QColor fundo = m.estado.cornalista && posicaovalida(j.posicao)
                             ? corposicao(m.estado.cores[j.posicao])
                             : corlinha(l);
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* i = item(l, c)) {
            i->setBackground(fundo);
            // The contract hint goes on every filled cell except the three that already carry
            // hints of their own.
            if (!dica.isEmpty() && c != col("condicao") && c != col("passe") &&
                c != col("habilidades"))
                i->setToolTip(dica);
        }
    }
}

}  // namespace tarvello
