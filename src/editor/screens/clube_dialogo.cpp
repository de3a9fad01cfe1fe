/*
 * Builds the club form used both to add a club file and to edit a club's header, filled from the
 * given data, and passes the entered data to the caller's check only when OK is pressed. The
 * file-name field and the crest button exist only in the new-club form, so their pointers stay
 * null in the edit form and each use of them tests for null first. The state row is shown only
 * while the chosen country is kBrasil, and dados() turns any other country into kSemEstado. A
 * non-empty answer from the check is shown as a warning, and the dialog stays open with focus sent
 * back to the field most likely at fault.
 */
#include "editor/screens/clube_dialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "database/escudos.h"
#include "editor/escudoeditor.h"
#include "editor/screens/campos_editor.h"
#include "editor/screens/escudo_dialogo.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Line edit that already holds `texto`, is capped at `maximo` characters and is at least 240
// pixels wide, named so it can be found with findChild.
QLineEdit* campo(QWidget* pai, const char* nome, int maximo, const std::string& texto) {
    auto* e = new QLineEdit(qs(texto), pai);
    e->setObjectName(nome);
    e->setMaxLength(maximo);
    e->setMinimumWidth(240);
    return e;
}

}  // namespace

DialogoClube::DialogoClube(const std::filesystem::path& raiz, bool novo, const TDadosClube& atual,
                           std::function<std::string(const TDadosClube&)> confirma, QWidget* parent)
    : QDialog(parent), raiz_(raiz), novo_(novo), confirma_(std::move(confirma)) {
    // The two modes get different object names as well as titles, so each form can be told apart
    // by name.
    setObjectName(novo ? "TForm7" : "TForm4");
    setWindowTitle(novo ? "Adicionar Equipe" : "Editar Equipe");
    auto* v = new QVBoxLayout(this);
    form_ = new QFormLayout;
    nomecompleto_ = campo(this, "nomecompleto", 25, atual.nomecompleto);
    nome_ = campo(this, "nome", 25, atual.nome);
    tecnico_ = campo(this, "tecnico", 25, atual.tecnico);
    estadio_ = campo(this, "estadio", 30, atual.estadio);
    form_->addRow("Nome Completo:", nomecompleto_);
    form_->addRow("Nome Abreviado:", nome_);
    form_->addRow("Técnico:", tecnico_);
    form_->addRow("Estádio:", estadio_);
    if (novo) {
        // Only the new-club form asks for a file name; in the edit form arquivo_ stays null, which
        // dados() and confirma() both test for.
        arquivo_ = campo(this, "arquivo", kMaxNomeArquivo, atual.arquivo);
        form_->addRow("Nome do arquivo:", arquivo_);
    }
    pais_ = new ComboPaises(this);
    pais_->setObjectName("pais");
    pais_->escolhe(atual.pais);
    form_->addRow("País:", pais_);
    estado_ = new ComboEstados(this);
    estado_->setObjectName("estado");
    estado_->escolhe(atual.estado);
    form_->addRow("Estado:", estado_);
    nivel_ = new QSpinBox(this);
    nivel_->setObjectName("nivel");
    // The starting level runs from 0 to 25; a value outside that range in `atual` is clamped by
    // QSpinBox when it is set.
    nivel_->setRange(0, 25);
    nivel_->setValue(atual.nivel);
    form_->addRow("Nível inicial:", nivel_);
    corfundo_ = new BotaoCor(atual.corfundo, this);
    corfundo_->setObjectName("corfundo");
    cortexto_ = new BotaoCor(atual.cortexto, this);
    cortexto_->setObjectName("cortexto");
    form_->addRow("Cor de fundo:", corfundo_);
    form_->addRow("Cor de texto:", cortexto_);
    if (novo) {
        escudo_ = new QPushButton("Clique para selecionar", this);
        escudo_->setObjectName("escudo");
        escudo_->setIconSize(QSize(48, 48));
        escudo_->setMinimumHeight(56);
        form_->addRow("Escudo:", escudo_);
        connect(escudo_, &QPushButton::clicked, this, &DialogoClube::escolheescudo);
    }
    v->addLayout(form_);

    QPushButton* ok = botoesdialogo(this, v, novo);
    connect(ok, &QPushButton::clicked, this, &DialogoClube::confirma);
    // Connected after every row exists; mostraestado then runs once by hand so the state row
    // already matches the initial country when the dialog first shows.
    connect(pais_, &QComboBox::currentIndexChanged, this, &DialogoClube::mostraestado);
    mostraestado();
    centraliza(this);
}

void DialogoClube::mostraestado() {
    const bool brasil = pais_->pais() == kBrasil;
    // setRowVisible hides the label and the combo together, and adjustSize lets the dialog shrink
    // or grow to the rows left.
    form_->setRowVisible(estado_, brasil);
    adjustSize();
}

TDadosClube DialogoClube::dados() const {
    TDadosClube d;
    d.nomecompleto = us(nomecompleto_->text());
    d.nome = us(nome_->text());
    d.tecnico = us(tecnico_->text());
    d.estadio = us(estadio_->text());
    if (arquivo_) d.arquivo = us(arquivo_->text());
    // nomeescudo_ is empty until a crest is picked, and it stays empty in the edit form, where
    // there is no crest button.
    d.escudo = nomeescudo_;
    d.pais = pais_->pais();
    // The state is kept only for kBrasil with a chosen entry (index 0 or more); a country switched
    // away from kBrasil while a state is still selected gives kSemEstado.
    d.estado = d.pais == kBrasil && estado_->estado() >= 0 ? estado_->estado() : kSemEstado;
    d.nivel = nivel_->value();
    d.corfundo = corfundo_->cor();
    d.cortexto = cortexto_->cor();
    return d;
}

void DialogoClube::escolheescudo() {
    // A crest whose picture cannot be read is refused there and then.
    DialogoEscudo d(
        raiz_, false, [this](const std::string& nome) { return confereescudo(raiz_, nome, false); },
        this);
    if (d.exec() != QDialog::Accepted) return;
    nomeescudo_ = d.escolhido();
    escudo_->setText(qs(nomeescudo_));
    // The crest name is stored as UTF-8 but converted to Cp1252 before its picture file is loaded
    // for the button icon.
    escudo_->setIcon(QIcon(pixmapdaimagem(carregaescudo(raiz_, utf8paraCp1252(nomeescudo_)))));
}

void DialogoClube::confirma() {
    // With no check function the answer is an empty string and the form is accepted at once; with
    // one, any non-empty answer blocks accept().
    if (auto erro = confirma_ ? confirma_(dados()) : std::string(); !erro.empty()) {
        mostramensagem(this, qs(erro), Icone::Aviso);
        // Back to the field to mend: the first empty one, else the file name or the state.
        for (QLineEdit* e : {nomecompleto_, nome_, tecnico_, estadio_, arquivo_})
            if (e && e->text().trimmed().isEmpty()) {
                devolvefoco(e);
                return;
            }
        // Testing for "rquivo" matches both "Arquivo" and "arquivo" in the message; this branch
        // applies only when the file-name field exists.
        if (arquivo_ && qs(erro).contains("rquivo")) {
            devolvefoco(arquivo_);
            arquivo_->selectAll();
        } else if (qs(erro).startsWith("Estado")) {
            devolvefoco(estado_);
        } else {
            devolvefoco(nomecompleto_);
        }
        return;
    }
    accept();
}

}  // namespace tarvello
