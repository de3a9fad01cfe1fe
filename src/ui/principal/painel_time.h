#pragma once
#include <QWidget>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;

namespace tarvello {

struct Mundo;
struct TContagem;
struct TPlantel;
struct TTime;

// The "Time" tab of the main screen: the automatic line-ups, the counts of the line-up, the
// captain and free-kick taker, the board's and fans' confidence, the morale and "Salvar
// escalação".
class PainelTime : public QWidget {
    Q_OBJECT
public:
    PainelTime(Mundo& mundo, TPlantel& plantel, QWidget* pai);

    // The options file where "Salvar escalação" is remembered for the next games.
    void defineopcoes(std::filesystem::path arquivo) { opcoes_ = std::move(arquivo); }
    // The formations the squad can field.
    void listaesquemas();
    // Captain and free-kick lists, in the grid's order.
    void preencheescolhas();
    // The counts of the line-up and its formation marked in the list.
    void mostracontagem(const TContagem& c);
    // The club's gauges (none: empty).
    void mostraclube(const TTime* t);

signals:
    // An automatic line-up was chosen: the squad changed.
    void escalou();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Mundo* mundo_;
    TPlantel* plantel_;
    std::filesystem::path opcoes_;
    bool preenchendo_ = false;
    QListWidget* esquemas_;
    QLabel* semesquema_;
    QLabel* titulares_;
    QLabel* reservas_;
    QLabel* esquema_;
    QComboBox* capitao_;
    QComboBox* cobrador_;
    QProgressBar* diretoria_;
    QProgressBar* torcida_;
    QLabel* moral_;
    QCheckBox* salvar_;
};

}  // namespace tarvello
