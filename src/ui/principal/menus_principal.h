#pragma once
#include <QObject>

class QMainWindow;
class QMenu;

namespace tarvello {

struct Mundo;

// The menu bar of the main screen and its function keys. The windows that only read the world
// open from here; what changes the coach's squad or money is asked of the main screen.
class MenusPrincipal : public QObject {
    Q_OBJECT
public:
    MenusPrincipal(Mundo& mundo, QMainWindow* janela);

signals:
    void salvarjogo();
    void abreopcoes();
    void sedemitir();
    void abrefinancas();
    void abreemprestimo();
    void abreclubes(int time);  // "Ver todos os times", opened on a club
    void abrebusca();
    // The stadium or a friendly moved the club's money.
    void dinheiromudou();

private:
    void montaopcoes();
    void montatabela(QMenu* tabela);
    void montaclubes();
    void montatecnicos();
    void montarankings();
    void montaclube(QMenu* tabela);

    Mundo* mundo_;
    QMainWindow* janela_;
};

}  // namespace tarvello
