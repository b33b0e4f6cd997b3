// Shows the grade of a puzzle with one solution under the board: a line of its own keeps a long technique
// name whole in every language, where the menu bar's end had room for a few letters only.
#include "GradeLine.h"

#include <QStatusBar>

#include "DisplayText.h"
#include "StatusLine.h"
#include "texts/Languages.h"
#include "texts/StepText.h"

namespace sudoku {

QLabel* CreateGradeLine(QMainWindow& window) {
  auto* gradeL = new QLabel(QString(), &window);
  gradeL->setObjectName(QStringLiteral("GradeL"));
  StatusLine::Of(window).Add(gradeL, 1);
  return gradeL;
}

bool ShowGrade(QMainWindow& window, QLabel& gradeL, const std::optional<PuzzleGrade>& grade,
               const InterfaceStrings& texts, bool othersShown) {
  if (grade)
    gradeL.setText(PlainText(grade->Solved ? TechniqueName(grade->Hardest, texts) : texts.StrGradeStuck));
  StatusLine& status = StatusLine::Of(window);
  const bool lineShown = grade.has_value() || othersShown;
  // While nothing has been on the line there is no bar to hide.
  QStatusBar* line = lineShown ? &status.Bar() : status.Made();
  gradeL.setVisible(grade.has_value());
  if (!line || line->isVisibleTo(&window) == lineShown) return false;
  line->setVisible(lineShown);
  return true;
}

}  // namespace sudoku
