// The reference for the start-up measurement: the least a Qt Widgets program does before its first frame.
// It opens an empty window of the main window's size with the same fonts resolved (the proportional face
// the window uses and the fixed-pitch face of the bars), and runs the message loop.
#include <QApplication>
#include <QWidget>

#include "qt/display.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFont(qt::QtFont({toolkit::FontFace::Proportional, 12, false}));
  qt::CellWidth(qt::QtFont({toolkit::FontFace::FixedPitch, 12, false}));
  window.resize(994, 697);
  window.show();
  return QApplication::exec();
}
