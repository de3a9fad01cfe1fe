/*
 * Builds the inbox of one club and drives reading and answering. Each table row holds, in a hidden
 * column, the index of its message in m.mensagens, and every action goes through that index.
 * Selecting a row marks the message read and shows its body. When the message still asks its
 * question, the Sim/Não bar is shown too, and its buttons answer through respondepergunta.
 * fazperguntaspendentes asks the same question in modal prompts outside the inbox, once for each
 * pending message.
 */
#include "news/screens/mensagens_tela.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/datas.h"
#include "model/mundo.h"
#include "news/mensagens.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* const kPerguntaMulta = "Deseja multar o jogador em 30% do salário?";

// The column order matches the header labels set on the table.
enum Coluna { kId, kLido, kAssunto, kDe, kData };

}  // namespace

TelaMensagens::TelaMensagens(Mundo& m, int time, QWidget* parent)
    : QDialog(parent), m_(m), time_(time) {
    setObjectName("TForm62");
    setWindowTitle("Sua caixa de emails");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel("Sua caixa de emails", this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    topo->addWidget(titulo, 1);
    auto* fechar = new QPushButton("X", this);
    fechar->setObjectName("fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    topo->addWidget(fechar);
    v->addLayout(topo);

    lista_ = new QTableWidget(0, 5, this);
    lista_->setObjectName("mensagens");
    lista_->setHorizontalHeaderLabels({"id", "", "Assunto", "De", "Data"});
    // The hidden kId column ties each row to its message, so row order need not follow message
    // order.
    lista_->setColumnHidden(kId, true);
    lista_->verticalHeader()->setVisible(false);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->horizontalHeader()->setSectionResizeMode(kAssunto, QHeaderView::Stretch);
    // Walking the table from the end lists the newest message first; only messages of this club
    // are taken.
    for (int i = static_cast<int>(m.mensagens.size()) - 1; i >= 0; --i) {
        const TMensagem& msg = m.mensagens[static_cast<size_t>(i)];
        if (msg.time != time) continue;
        const int l = lista_->rowCount();
        lista_->insertRow(l);
        lista_->setItem(l, kId, new QTableWidgetItem(QString::number(i)));
        // A dot marks unread rows; seleciona clears it, and the bold, once the message is read.
        lista_->setItem(l, kLido, new QTableWidgetItem(msg.lido ? "" : "●"));
        lista_->setItem(l, kAssunto, new QTableWidgetItem(q(assuntomensagem(m, msg, time))));
        lista_->setItem(l, kDe, new QTableWidgetItem(q(remetentemensagem(m, msg))));
        const TDataCivil d = decodificadata(msg.data);
        lista_->setItem(l, kData,
                        new QTableWidgetItem(QString("%1/%2/%3")
                                                 .arg(d.dia, 2, 10, QChar('0'))
                                                 .arg(d.mes, 2, 10, QChar('0'))
                                                 .arg(d.ano)));
        for (int c = kId; c <= kData; ++c) {
            QTableWidgetItem* it = lista_->item(l, c);
            // Shading alternates by table row, not by message index, so the stripes stay regular
            // after the filtering by club.
            it->setBackground(l % 2 == 0 ? QColor(255, 255, 236) : QColor(Qt::white));
            QFont fo = it->font();
            fo.setBold(!msg.lido);
            it->setFont(fo);
        }
    }
    v->addWidget(lista_, 1);
    texto_ = new QTextEdit(this);
    texto_->setObjectName("texto");
    texto_->setReadOnly(true);
    v->addWidget(texto_);

    pergunta_ = new QWidget(this);
    pergunta_->setObjectName("pergunta");
    auto* h = new QHBoxLayout(pergunta_);
    h->addWidget(new QLabel(kPerguntaMulta, pergunta_), 1);
    for (const char* r : {"Sim", "Não"}) {
        auto* b = new QPushButton(r, pergunta_);
        b->setObjectName(r == std::string("Sim") ? "sim" : "nao");
        const bool multar = r == std::string("Sim");
        // Answers the message of the current row; the bar is hidden even when no valid row is
        // current.
        connect(b, &QPushButton::clicked, this, [this, multar] {
            const int l = lista_->currentRow();
            if (const int i = indicedalinha(lista_, l, kId); i >= 0)
                respondepergunta(m_, i, multar);
            pergunta_->hide();
        });
        h->addWidget(b);
    }
    // Stays hidden until a message that still asks its question is selected.
    pergunta_->hide();
    v->addWidget(pergunta_);
    // A message is read when the coach selects it. The current cell alone is not enough: the
    // list makes its top row current when it takes the focus, which marked that message read
    // (and took it off the count) without anyone opening it.
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> sel = lista_->selectedItems();
        if (!sel.isEmpty()) seleciona(sel.front()->row());
    });
    resize(640, 480);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
    // Sender and date are shown whole ("Jogador: " and a long name, "27/01/2009"), measured in
    // the type the window has once scaled to the screen; the subject takes the rest of the width.
    for (int c : {kLido, kDe, kData}) lista_->resizeColumnToContents(c);
}

void TelaMensagens::seleciona(int linha) {
    const int i = indicedalinha(lista_, linha, kId);
    // A row whose hidden id is missing or past the end of the table does nothing.
    if (i < 0 || i >= static_cast<int>(m_.mensagens.size())) return;
    lemensagem(m_, i);
    const TMensagem& msg = m_.mensagens[static_cast<size_t>(i)];
    texto_->setPlainText(q(corpomensagem(msg)));
    // Shown only while the question is open. After an answer, respondepergunta has cleared
    // pergunta, so selecting the message again keeps the bar hidden.
    pergunta_->setVisible(msg.pergunta == 1);
    lista_->item(linha, kLido)->setText("");
    for (int c = kId; c <= kData; ++c) {
        QFont fo = lista_->item(linha, c)->font();
        fo.setBold(false);
        lista_->item(linha, c)->setFont(fo);
    }
}

void fazperguntaspendentes(QWidget* pai, Mundo& m, int time) {
    for (int i : perguntaspendentes(m, time)) {
        // The indexes were collected before the loop. Answers only append messages (the player's
        // complaint), so the indexes stay valid, and complaints ask nothing, so none of them joins
        // the loop.
        const TMensagem msg = m.mensagens[static_cast<size_t>(i)];
        const QString texto = q(assuntomensagem(m, msg, time)) + "\n\n" + q(corpomensagem(msg)) +
                              "\n\n" + kPerguntaMulta;
        // Marked read before asking, so perguntaspendentes no longer returns it, whatever the
        // answer.
        lemensagem(m, i);
        // The prompt's answer decides the fine, as Sim does in the inbox.
        respondepergunta(m, i, pergunta(pai, texto, "Sim", "Não"));
    }
}

}  // namespace tarvello
