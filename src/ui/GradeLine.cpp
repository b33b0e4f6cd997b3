// Shows the grade of a puzzle with one solution under the board: a line of its own keeps a long technique
// name whole in every language, where the menu bar's end had room for a few letters only.
#include "GradeLine.h"

#include <QStatusBar>

#include "DisplayText.h"
#include "texts/Languages.h"
#include "texts/StepText.h"

namespace sudoku {

QLabel* CreateGradeLine(QMainWindow& window) {
  QStatusBar* line = window.statusBar();
  line->setObjectName(QStringLiteral("GradeBar"));
  line->setSizeGripEnabled(false);
  auto* gradeL = new QLabel(QString(), line);
  gradeL->setObjectName(QStringLiteral("GradeL"));
  line->addWidget(gradeL, 1);
  line->hide();
  return gradeL;
}

bool ShowGrade(QMainWindow& window, QLabel& gradeL, const std::optional<PuzzleGrade>& grade,
               const InterfaceStrings& texts, bool othersShown) {
  if (grade)
    gradeL.setText(PlainText(grade->Solved ? TechniqueName(grade->Hardest, texts) : texts.StrGradeStuck));
  gradeL.setVisible(grade.has_value());
  QStatusBar* line = window.statusBar();
  const bool lineShown = grade.has_value() || othersShown;
  if (line->isVisibleTo(&window) == lineShown) return false;
  line->setVisible(lineShown);
  return true;
}

}  // namespace sudoku
