/*
 * Builds the add/edit national-team form. The constructor fills the fields from `atual`.
 * escolheescudo opens DialogoEscudo on the national-team folder and passes confirmaescudo_ through
 * as its check. confirma hands dados() to the optional check and accepts only when the answer is
 * empty.
 */
#include "editor/screens/selecao_dialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "database/escudos.h"
#include "editor/screens/campos_editor.h"
#include "editor/screens/escudo_dialogo.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

DialogoSelecao::DialogoSelecao(const std::filesystem::path& raiz, bool novo,
                               const TDadosSelecao& atual,
                               std::function<std::string(const TDadosSelecao&)> confirma,
                               std::function<std::string(const std::string&)> confirmaescudo,
                               QWidget* parent)
    : QDialog(parent),
      raiz_(raiz),
      confirma_(std::move(confirma)),
      confirmaescudo_(std::move(confirmaescudo)) {
    setObjectName("TForm73");
    setWindowTitle(novo ? "Adicionar Seleção" : "Editar Seleção");
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    pais_ = new ComboPaises(this);
    pais_->setObjectName("pais");
    // A negative country leaves the combo box on its own initial choice.
    if (atual.pais >= 0) pais_->escolhe(atual.pais);
    // The country can be changed only while adding; when editing it stays fixed.
    pais_->setEnabled(novo);
    form->addRow("País:", pais_);
    tecnico_ = new QLineEdit(qs(atual.tecnico), this);
    tecnico_->setObjectName("tecnico");
    tecnico_->setMaxLength(30);
    tecnico_->setMinimumWidth(240);
    form->addRow("Técnico:", tecnico_);
    nivel_ = new QSpinBox(this);
    nivel_->setObjectName("nivel");
    // Levels run from 1 to 25; QSpinBox clamps an out-of-range atual.nivel into that range.
    nivel_->setRange(1, 25);
    nivel_->setValue(atual.nivel);
    form->addRow("Nível:", nivel_);
    corfundo_ = new BotaoCor(atual.corfundo, this);
    corfundo_->setObjectName("corfundo");
    cortexto_ = new BotaoCor(atual.cortexto, this);
    cortexto_->setObjectName("cortexto");
    form->addRow("Cor de fundo:", corfundo_);
    form->addRow("Cor de texto:", cortexto_);
    escudo_ = new QPushButton(
        atual.escudo.empty() ? QString("Clique para selecionar") : qs(atual.escudo), this);
    escudo_->setObjectName("escudo");
    escudo_->setIconSize(QSize(48, 48));
    escudo_->setMinimumHeight(56);
    // The crest file is looked up with the name converted to Cp1252. The icon is set only when the
    // name is non-empty, a file is found and it loads; otherwise the button shows only its text.
    if (auto img = procuraescudoselecao(raiz, utf8paraCp1252(atual.escudo));
        img && !atual.escudo.empty())
        if (auto lido = carregaimagem(*img)) escudo_->setIcon(QIcon(pixmapdaimagem(*lido)));
    form->addRow("Símbolo (opcional):", escudo_);
    v->addLayout(form);
    connect(escudo_, &QPushButton::clicked, this, &DialogoSelecao::escolheescudo);

    QPushButton* ok = botoesdialogo(this, v, novo);
    connect(ok, &QPushButton::clicked, this, &DialogoSelecao::confirma);
    (novo ? static_cast<QWidget*>(pais_) : tecnico_)->setFocus();
    centraliza(this);
}

TDadosSelecao DialogoSelecao::dados() const {
    TDadosSelecao d;
    d.pais = pais_->pais();
    d.tecnico = us(tecnico_->text());
    d.nivel = nivel_->value();
    d.corfundo = corfundo_->cor();
    d.cortexto = cortexto_->cor();
    // The crest reported is nomeescudo_, which only escolheescudo sets.
    d.escudo = nomeescudo_;
    return d;
}

void DialogoSelecao::escolheescudo() {
    // Passing confirmaescudo_ keeps the crest chooser open when the check refuses a name.
    DialogoEscudo d(raiz_, true, confirmaescudo_, this);
    // Cancelling the chooser keeps the previous crest name and icon.
    if (d.exec() != QDialog::Accepted) return;
    nomeescudo_ = d.escolhido();
    escudo_->setText(qs(nomeescudo_));
    // Same order as the preview, ".gif" then ".bmp". If neither loads, the text changes but the
    // previous icon stays.
    if (auto img = carregaimagem(pastaselecoes(raiz_) / (nomeescudo_ + ".gif")))
        escudo_->setIcon(QIcon(pixmapdaimagem(*img)));
    else if (auto bmp = carregaimagem(pastaselecoes(raiz_) / (nomeescudo_ + ".bmp")))
        escudo_->setIcon(QIcon(pixmapdaimagem(*bmp)));
}

void DialogoSelecao::confirma() {
    if (auto erro = confirma_ ? confirma_(dados()) : std::string(); !erro.empty()) {
        mostramensagem(this, qs(erro), Icone::Aviso);
        // After a refusal, focus returns to the coach field and the dialog stays open.
        devolvefoco(tecnico_);
        return;
    }
    accept();
}

}  // namespace tarvello
