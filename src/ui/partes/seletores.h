#pragma once
// The country and state selectors that the history and ranking screens put over their grids.
class QComboBox;
class QWidget;

namespace tarvello {

struct Mundo;

// Country of the club the screen is opened for, Brasil when there is none.
int paisdotimeatual(const Mundo& m);

// The played leagues' countries, each with its flag and name (item data: the country index);
// `inicial` is selected when it is one of them, else the first.
QComboBox* seletorpaises(const Mundo& m, int inicial, QWidget* pai);

// The states that hold a championship, each with its flag and abbreviation (item data: the state
// index); `inicial` is selected when it is one of them, else the first.
QComboBox* seletorestados(const Mundo& m, int inicial, QWidget* pai);

}  // namespace tarvello
