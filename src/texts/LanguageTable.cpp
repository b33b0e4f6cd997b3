// The interface string table's data: every entry's key in a language file and its built-in texts.
#include "texts/Languages.h"

#include <array>

namespace sudoku {

// The maker's site; an address reserved for examples, so it points at nobody's page.
const std::string_view AuthorSiteAddress = "https://example.org/sudoku";

namespace {

using S = InterfaceStrings;

// Grouped by window; a language file is read in this order.
constexpr std::array<LanguageEntry, 184> kEntries{{
    // Main window
    {&S::StrTraining, "lng_main_tren", "трен.", "tren."},
    {&S::StrDifficulty, "lng_main_diff", "Сложность", "Difficult"},
    {&S::StrNewGame, "lng_menu_newgame", "Новая игра", "New Game"},
    {&S::StrSettings, "lng_menu_settings", "Настройки", "Settings"},
    {&S::StrRecords, "lng_menu_records", "Рекорды", "Table Score"},
    {&S::StrAbout, "lng_menu_about", "О программе", "About"},
    {&S::StrLanguage, "lng_menu_lang", "Язык (Language)", "Languages"},
    {&S::StrPlayMenu, "lng_menu_play", "Игра", "Game"},
    {&S::StrHintTime, "lng_hint_time", "Прошло времени с начала игры", "Time from begin"},
    {&S::StrHintTraining, "lng_hint_tren",
     "Режим тренировки (В данном режиме можно ошибаться, но вы не попадете в \"Таблицу Рекордов\")",
     "Trenning Mode"},
    {&S::StrHintDifficulty, "lng_hint_diff", "Сложность игры (1-10)", "Difficult (1-10)"},
    {&S::StrHintDifficultyBar, "lng_hint_difftrack", "Здесь можно выбрать сложность игры (1-10)",
     "Choose difficult level (1-10)"},
    // About window
    {&S::StrAboutCaption, "lng_about_about", "О программе", "About"},
    {&S::StrAboutNameLink, "lng_about_aboutname", "Об имени", "About the name"},
    {&S::StrHintAboutNameLink, "lng_about_hint_aboutname",
     "Ссылка в интернет (если нет файла zemrolt.htm в папке программы)",
     "Link to Internet (if no file zemrolt.htm in program folder)"},
    {&S::StrHintAuthorSite, "lng_about_hint_madeby", "Сайт автора", "WebPage"},
    {&S::StrVersion, "lng_about_ver", "Версия", "Version"},
    // Records window
    {&S::StrRecordsCaption, "lng_records_caption", "Рекорды", "Table"},
    {&S::StrRecordsTitle, "lng_records_title", "Таблица рекордов", "Table Score"},
    {&S::StrClose, "lng_records_close", "Закрыть", "Close"},
    {&S::StrHintRecords, "lng_records_hint", "Таблица рекордов", "Table Record"},
    // Value chooser
    {&S::StrChooserCaption, "lng_setvalue_caption", "Выбери...", "Choose..."},
    {&S::StrChooserDigits, "lng_setvalue_select", "Выбор", "Select"},
    {&S::StrChooserMarks, "lng_setvalue_sets", "Пометки", "Sets"},
    // Settings dialog
    {&S::StrSettingsCaption, "lng_settings_caption", "Настройки", "Settings"},
    {&S::StrUseSkin, "lng_settings_useskin", "Использовать скин", "Use Skin"},
    {&S::StrHue, "lng_settings_hue", "Цветовой сдвиг", "Hue"},
    {&S::StrSaturation, "lng_settings_saturation", "Яркость", "Saturation"},
    {&S::StrBlockGap, "lng_settings_widebb", "Ширина между блоками", "Wide between blocks"},
    {&S::StrSaveSize, "lng_settings_savesize", "Сохранять размеры окон", "Save Size Window"},
    {&S::StrSavePosition, "lng_settings_savepos", "Сохранять положение окон программы",
     "Save Position Window"},
    {&S::StrSaveDifficulty, "lng_settings_savediff", "Сохранять сложность и режим тренировки",
     "Save Difficult and Mode"},
    {&S::StrHintUseSkin, "lng_settings_hint_useskin", "Использовать или нет скин", "Use skin or no"},
    {&S::StrHintSkinList, "lng_settings_hint_list", "Список скинов", "List of Skins"},
    {&S::StrHintHue, "lng_settings_hint_hue", "Изменение оттенка скина", "Change color skin (Hue)"},
    {&S::StrHintSaturation, "lng_settings_hint_saturation", "Изменение яркости скина",
     "Change saturation skin"},
    {&S::StrHintBlockGap, "lng_settings_hint_widebb", "Ширина между блоками 3x3", "Wide between blocks 3x3"},
    {&S::StrHintUseColorPanel, "lng_settings_hint_usecolorpanel", "Использовать выбранный цвет панели",
     "Use Color Panel"},
    {&S::StrHintColorPanel, "lng_settings_hint_colorpanel", "Выбрать цвет панели", "Choose Color for Panel"},
    {&S::StrHintFontColor, "lng_settings_hint_fontcolor", "Цвет шрифта (только не для скина)",
     "Choose Font Color (not for skins)"},
    {&S::StrRevert, "lng_settings_button_clear", "Сделать как было", "Clear"},
    {&S::StrSave, "lng_settings_button_save", "Сохранить", "Save"},
    {&S::StrCancel, "lng_settings_button_cancel", "Отмена", "Cancel"},
    {&S::StrHintRevert, "lng_settings_button_hint_clear",
     "Отменить изменения (Вернуться к прежним настройкам)", "Return to previous settings"},
    {&S::StrHintSave, "lng_settings_button_hint_save", "Сохранить изменения и закрыть окно",
     "Save into ini-file and close window"},
    {&S::StrHintCancel, "lng_settings_button_hint_cancel", "Закрыть окно (без сохранения настроек)",
     "Close window without save settings"},
    {&S::StrSaveGame, "lng_settings_savegame", "Сохранять игру при выходе", "Save Game on Exit"},
    {&S::StrSaveLanguage, "lng_settings_savelang", "Сохранять язык интерфейса при выходе",
     "Save Language on Exit"},
    {&S::StrUniquePuzzles, "lng_settings_uniquepuzzles", "Только задачи с единственным решением",
     "Only puzzles with one solution"},
    {&S::StrHintUniquePuzzles, "lng_settings_hint_uniquepuzzles",
     "Новая игра скрывает клетки так, что решение можно найти без догадок",
     "A new game hides its cells so that the solution can be found without guessing"},
    // Message boxes (read when a message is shown, written into no window)
    {&S::StrSettingsDamaged, "lng_dlg_settings_damaged",
     "Файл настроек больше 256 КБ и, видимо, повреждён. Игра начинает с настройками по умолчанию и ничего в "
     "него не записывает, чтобы он остался как есть. Чтобы настройки снова сохранялись, переместите или "
     "удалите этот файл:",
     "The settings file is larger than 256 KiB and looks damaged. The game starts with the default settings "
     "and writes nothing into it, so that it stays as it is. To have the settings saved again, move or "
     "delete this file:"},
    {&S::StrAskNewGame, "lng_dlg_newgame", "Начать новую игру? Нет - Выход.", "Begin New Game? No - Exit."},
    {&S::StrLostAskNewGame, "lng_dlg_loose", "Неправильно!!! Вы проиграли! Начать новую игру? Нет - Выход.",
     "Wrong!!! You Loose! Begin New Game? No - Exit."},
    {&S::StrWrong, "lng_dlg_wrong", "Неправильно!!!", "Wrong!!!"},
    {&S::StrYouWin, "lng_dlg_win", "Вы победили!!!", "You Win!!!"},
    {&S::StrWinTime, "lng_dlg_win_time", "Время прохождения", "Time"},
    {&S::StrErrorCount, "lng_dlg_win_mistake", "Кол-во ошибок", "Mistake count"},
    {&S::StrYourResult, "lng_dlg_win_result", "Вы показали результат", "Your Result"},
    {&S::StrBetterThan, "lng_dlg_win_better", "Это лучше предыдущего", "It better previous"},
    {&S::StrSeconds, "lng_dlg_win_second", "сек.", "sec."},
    {&S::StrPreviousBy, "lng_dlg_win_last", "Который показал(а)", "which was shown"},
    {&S::StrEnterName, "lng_dlg_win_inputname", "Введите свое имя", "Enter Your Name"},
    {&S::StrCaptionWin, "lng_dlg_caption_win", "Победа", "Win"},
    {&S::StrCaptionLoss, "lng_dlg_caption_loose", "Проигрыш", "Loose"},
    {&S::StrCaptionWrong, "lng_dlg_caption_wrong", "Ошибка", "Wrong"},
    // Puzzles by logic: the settings dialog's choices, the main window's grade, the solving steps
    {&S::StrPuzzlesAny, "lng_settings_anypuzzles", "Любые задачи", "Any puzzles"},
    {&S::StrPuzzlesLogic, "lng_settings_logicpuzzles", "Только задачи, решаемые логикой без догадок",
     "Only puzzles that logic solves without guessing"},
    {&S::StrGradeStuck, "lng_main_grade_stuck", "нужны догадки", "needs guessing"},
    {&S::StrHintGrade, "lng_main_hint_grade", "Самый трудный приём, который нужен для решения задачи",
     "The hardest technique the puzzle needs"},
    {&S::StrUnitRow, "lng_unit_row", "строка", "row"},
    {&S::StrUnitColumn, "lng_unit_column", "столбец", "column"},
    {&S::StrUnitBox, "lng_unit_box", "блок", "box"},
    {&S::StrTechniqueNakedSingle, "lng_technique_naked_single", "Голая одиночка", "Naked single"},
    {&S::StrTechniqueHiddenSingle, "lng_technique_hidden_single", "Скрытая одиночка", "Hidden single"},
    {&S::StrTechniquePointing, "lng_technique_pointing", "Указание", "Pointing"},
    {&S::StrTechniqueClaiming, "lng_technique_claiming", "Захват", "Claiming"},
    {&S::StrTechniqueNakedPair, "lng_technique_naked_pair", "Голая пара", "Naked pair"},
    {&S::StrTechniqueHiddenPair, "lng_technique_hidden_pair", "Скрытая пара", "Hidden pair"},
    {&S::StrTechniqueNakedTriple, "lng_technique_naked_triple", "Голая тройка", "Naked triple"},
    {&S::StrTechniqueHiddenTriple, "lng_technique_hidden_triple", "Скрытая тройка", "Hidden triple"},
    {&S::StrTechniqueNakedQuad, "lng_technique_naked_quad", "Голая четвёрка", "Naked quad"},
    {&S::StrTechniqueHiddenQuad, "lng_technique_hidden_quad", "Скрытая четвёрка", "Hidden quad"},
    {&S::StrTechniqueXWing, "lng_technique_x_wing", "Икс-крыло", "X-Wing"},
    {&S::StrTechniqueSwordfish, "lng_technique_swordfish", "Рыба-меч", "Swordfish"},
    {&S::StrTechniqueJellyfish, "lng_technique_jellyfish", "Медуза", "Jellyfish"},
    {&S::StrTechniqueSkyscraper, "lng_technique_skyscraper", "Небоскрёб", "Skyscraper"},
    {&S::StrTechniqueTwoStringKite, "lng_technique_2_string_kite", "Воздушный змей", "2-String Kite"},
    {&S::StrTechniqueXYWing, "lng_technique_xy_wing", "XY-крыло", "XY-Wing"},
    {&S::StrTechniqueXYZWing, "lng_technique_xyz_wing", "XYZ-крыло", "XYZ-Wing"},
    {&S::StrTechniqueWWing, "lng_technique_w_wing", "W-крыло", "W-Wing"},
    {&S::StrTechniqueSimpleColouring, "lng_technique_simple_colouring", "Простая раскраска",
     "Simple colouring"},
    {&S::StrTechniqueXChain, "lng_technique_x_chain", "X-цепь", "X-chain"},
    {&S::StrTechniqueXYChain, "lng_technique_xy_chain", "XY-цепь", "XY-chain"},
    {&S::StrTechniqueAlternatingChain, "lng_technique_alternating_chain", "Чередующаяся цепь",
     "Alternating chain"},
    {&S::StrStepNakedSingle, "lng_step_naked_single",
     "Голая одиночка: в клетке {cells} остался один кандидат {digits}, поэтому {placed}.",
     "Naked single: {cells} has {digits} as its only candidate, so {placed}."},
    {&S::StrStepHiddenSingle, "lng_step_hidden_single",
     "Скрытая одиночка: {unit1} — цифре {digits} осталось только место {cells}, поэтому {placed}.",
     "Hidden single: in {unit1}, {digits} fits only in {cells}, so {placed}."},
    {&S::StrStepPointing, "lng_step_pointing",
     "Указание: {unit1} — цифра {digits} возможна только в клетках {cells}, и все они лежат в одной линии "
     "({unit2}); из остальных клеток этой линии она уходит: {removed}.",
     "Pointing: in {unit1}, {digits} fits only in {cells}, all in {unit2}, so it leaves the rest of {unit2}: "
     "{removed}."},
    {&S::StrStepClaiming, "lng_step_claiming",
     "Захват: {unit1} — цифра {digits} возможна только в клетках {cells}, и все они лежат в одном блоке "
     "({unit2}); из остальных клеток блока она уходит: {removed}.",
     "Claiming: in {unit1}, {digits} fits only in {cells}, all in {unit2}, so it leaves the rest of {unit2}: "
     "{removed}."},
    {&S::StrStepNakedPair, "lng_step_naked_pair",
     "Голая пара: {unit1} — клетки {cells} вместе держат только цифры {digits}; из других клеток этой "
     "области они уходят: {removed}.",
     "Naked pair: in {unit1}, the cells {cells} hold only {digits} between them, so those digits leave the "
     "unit's other cells: {removed}."},
    {&S::StrStepHiddenPair, "lng_step_hidden_pair",
     "Скрытая пара: {unit1} — цифры {digits} возможны только в клетках {cells}; другие кандидаты этих клеток "
     "уходят: {removed}.",
     "Hidden pair: in {unit1}, {digits} fit only in {cells}, so those cells lose their other candidates: "
     "{removed}."},
    {&S::StrStepNakedTriple, "lng_step_naked_triple",
     "Голая тройка: {unit1} — клетки {cells} вместе держат только цифры {digits}; из других клеток этой "
     "области они уходят: {removed}.",
     "Naked triple: in {unit1}, the cells {cells} hold only {digits} between them, so those digits leave the "
     "unit's other cells: {removed}."},
    {&S::StrStepHiddenTriple, "lng_step_hidden_triple",
     "Скрытая тройка: {unit1} — цифры {digits} возможны только в клетках {cells}; другие кандидаты этих "
     "клеток уходят: {removed}.",
     "Hidden triple: in {unit1}, {digits} fit only in {cells}, so those cells lose their other candidates: "
     "{removed}."},
    {&S::StrStepNakedQuad, "lng_step_naked_quad",
     "Голая четвёрка: {unit1} — клетки {cells} вместе держат только цифры {digits}; из других клеток этой "
     "области они уходят: {removed}.",
     "Naked quad: in {unit1}, the cells {cells} hold only {digits} between them, so those digits leave the "
     "unit's other cells: {removed}."},
    {&S::StrStepHiddenQuad, "lng_step_hidden_quad",
     "Скрытая четвёрка: {unit1} — цифры {digits} возможны только в клетках {cells}; другие кандидаты этих "
     "клеток уходят: {removed}.",
     "Hidden quad: in {unit1}, {digits} fit only in {cells}, so those cells lose their other candidates: "
     "{removed}."},
    {&S::StrStepXWing, "lng_step_x_wing",
     "Икс-крыло: в линиях {units} цифра {digits} стоит только в клетках {cells}, по одной на каждую линию "
     "обоих направлений; из остальных клеток поперечных линий она уходит: {removed}.",
     "X-Wing: across {units}, {digits} fits only in {cells}, one in each line both ways, so it leaves the "
     "other cells of the crossing lines: {removed}."},
    {&S::StrStepSwordfish, "lng_step_swordfish",
     "Рыба-меч: в линиях {units} цифра {digits} стоит только в клетках {cells}, по одной на каждую линию "
     "обоих направлений; из остальных клеток поперечных линий она уходит: {removed}.",
     "Swordfish: across {units}, {digits} fits only in {cells}, one in each line both ways, so it leaves the "
     "other cells of the crossing lines: {removed}."},
    {&S::StrStepJellyfish, "lng_step_jellyfish",
     "Медуза: в линиях {units} цифра {digits} стоит только в клетках {cells}, по одной на каждую линию обоих "
     "направлений; из остальных клеток поперечных линий она уходит: {removed}.",
     "Jellyfish: across {units}, {digits} fits only in {cells}, one in each line both ways, so it leaves the "
     "other cells of the crossing lines: {removed}."},
    {&S::StrStepSkyscraper, "lng_step_skyscraper",
     "Небоскрёб: {unit1} и {unit2} держат цифру {digits} ровно в двух местах каждая ({cells}), основания на "
     "одной линии, значит она стоит на одной из вершин; клетки, видящие обе вершины, её теряют: {removed}.",
     "Skyscraper: {unit1} and {unit2} hold {digits} in two places each ({cells}) with their bases in one "
     "line, so one of the tops holds it and every cell that sees both tops loses it: {removed}."},
    {&S::StrStepTwoStringKite, "lng_step_2_string_kite",
     "Воздушный змей: {unit1} и {unit2} держат цифру {digits} ровно в двух местах каждая ({cells}), их концы "
     "сходятся в одном блоке, значит она стоит на одном из дальних концов; клетки, видящие оба, её теряют: "
     "{removed}.",
     "2-String Kite: {unit1} and {unit2} hold {digits} in two places each ({cells}), meeting in one box, so "
     "one of the far ends holds it and every cell that sees both loses it: {removed}."},
    {&S::StrStepXYWing, "lng_step_xy_wing",
     "XY-крыло: опора и крылья {cells} ставят цифру {digits} в одно из крыльев; клетки, видящие оба крыла, "
     "её теряют: {removed}.",
     "XY-Wing: the pivot and wings {cells} put {digits} into one of the wings, so every cell that sees both "
     "wings loses it: {removed}."},
    {&S::StrStepXYZWing, "lng_step_xyz_wing",
     "XYZ-крыло: клетки {cells} ставят цифру {digits} в одну из них; клетки, видящие все три, её теряют: "
     "{removed}.",
     "XYZ-Wing: the cells {cells} put {digits} into one of them, so every cell that sees all three loses it: "
     "{removed}."},
    {&S::StrStepWWing, "lng_step_w_wing",
     "W-крыло: две клетки с одной парой кандидатов и сильная связь между ними ({cells}, {unit1}) ставят "
     "вторую цифру пары в одну из этих клеток; клетки, видящие обе, её теряют: {removed}.",
     "W-Wing: two cells with the same pair and a strong link between them ({cells}, {unit1}) put the pair's "
     "other digit into one of the two, so every cell that sees both loses it: {removed}."},
    {&S::StrStepSimpleColouring, "lng_step_simple_colouring",
     "Простая раскраска: сильные связи цифры {digits} через клетки {cells} делят их на два цвета, и цифра "
     "стоит в клетках одного из цветов: {removed}.",
     "Simple colouring: the strong links of {digits} through {cells} split them into two colours, one of "
     "which holds the digit: {removed}."},
    {&S::StrStepXChain, "lng_step_x_chain",
     "X-цепь: {chain}; цифра стоит на одном из концов цепи: {removed}.",
     "X-chain: {chain}; one of its ends holds the digit: {removed}."},
    {&S::StrStepXYChain, "lng_step_xy_chain",
     "XY-цепь: {chain}; цифра стоит на одном из концов цепи: {removed}.",
     "XY-chain: {chain}; one of its ends holds the digit: {removed}."},
    {&S::StrStepAlternatingChain, "lng_step_alternating_chain",
     "Чередующаяся цепь: {chain}; верен один из её концов: {removed}.",
     "Alternating chain: {chain}; one of its ends is true: {removed}."},
    {&S::StrFillCandidates, "lng_menu_fill_candidates", "Заполнить пометки кандидатами", "Fill candidates"},
    {&S::StrUndo, "lng_menu_undo", "Отменить ход", "Undo"},
    {&S::StrRedo, "lng_menu_redo", "Вернуть ход", "Redo"},
    {&S::StrPause, "lng_menu_pause", "Пауза", "Pause"},
    {&S::StrAidsGroup, "lng_set_aids", "Помощь в игре", "Play aids"},
    {&S::StrHighlightSame, "lng_set_highlight_same", "Выделять ту же цифру", "Highlight the same digit"},
    {&S::StrHighlightUnits, "lng_set_highlight_units", "Выделять строку, столбец и блок",
     "Highlight the row, column and block"},
    {&S::StrShowConflicts, "lng_set_show_conflicts", "Зачёркивать невозможные пометки",
     "Strike out impossible marks"},
    {&S::StrAutoCleanMarks, "lng_set_auto_clean_marks", "Убирать пометки поставленной цифры",
     "Remove a placed digit from marks"},
    {&S::StrHintMenu, "lng_menu_hint", "Подсказка", "Hint"},
    {&S::StrHintWhere, "lng_hint_where", "Присмотритесь: {where}.", "Look at {where}."},
    {&S::StrHintWrongMark, "lng_hint_wrong_mark", "Пометки в клетке {cell} не включают её верную цифру.",
     "The pencil marks in {cell} leave out its right digit."},
    {&S::StrHintReveal, "lng_hint_reveal",
     "Ни один приём не находит следующего шага; подсказка откроет цифру клетки {cell}.",
     "No technique finds the next step; the hint will reveal the digit of {cell}."},
    {&S::StrHintDone, "lng_hint_done", "Сделано: {move}.", "Done: {move}."},
    {&S::StrHintMarkBack, "lng_hint_mark_back", "Пометка {digit} возвращена в клетку {cell}.",
     "Mark {digit} is back in {cell}."},
    {&S::StrHintNone, "lng_hint_none", "Подсказывать нечего: игра окончена.",
     "Nothing to hint: the game is over."},
    {&S::StrHintsUsed, "lng_hints_used", "Подсказок", "Hints used"},
    {&S::StrHintNoRecord, "lng_dlg_win_hints", "Игра с подсказками не попадает в таблицу рекордов.",
     "A game won with hints does not enter the records table."},
    {&S::StrEnterPuzzleMI, "lng_menu_enter_puzzle", "Ввести задачу...", "Enter a puzzle..."},
    {&S::StrOpenPuzzleMI, "lng_menu_open_puzzle", "Открыть задачу...", "Open a puzzle..."},
    {&S::StrSavePuzzleMI, "lng_menu_save_puzzle", "Сохранить задачу...", "Save the puzzle..."},
    {&S::StrCopyPuzzleMI, "lng_menu_copy_puzzle", "Копировать задачу", "Copy the puzzle"},
    {&S::StrPrintMI, "lng_menu_print", "Печать...", "Print..."},
    {&S::StrExportPdfMI, "lng_menu_export_pdf", "Экспорт в PDF...", "Export PDF..."},
    {&S::StrEnterPuzzleCaption, "lng_enter_caption", "Ввод задачи", "Enter a puzzle"},
    {&S::StrEnterPuzzlePrompt, "lng_enter_prompt",
     "Наберите или вставьте 81 клетку по строкам: цифры, 0, точка или минус для пустой клетки. Пробелы, "
     "переводы строк и рамка из | + - не мешают.",
     "Type or paste the 81 cells row by row: digits, and 0, a dot or a dash for an empty cell. Blanks, line "
     "breaks and a frame of | + - are ignored."},
    {&S::StrPuzzleGivens, "lng_enter_givens", "Подсказок", "Givens"},
    {&S::StrPuzzleClash, "lng_enter_clash", "Цифра повторяется в строке, столбце или блоке",
     "A digit repeats in a row, column or box"},
    {&S::StrPuzzleNoSolution, "lng_enter_no_solution", "У задачи нет решения", "The puzzle has no solution"},
    {&S::StrPuzzleOneSolution, "lng_enter_one_solution", "Одно решение", "One solution"},
    {&S::StrPuzzleSeveralSolutions, "lng_enter_several_solutions",
     "У задачи несколько решений: её нельзя играть", "The puzzle has several solutions: it cannot be played"},
    {&S::StrPuzzleGrade, "lng_enter_grade", "Самый трудный приём", "Hardest technique"},
    {&S::StrPuzzleLine, "lng_puzzle_line", "Строка", "Line"},
    {&S::StrPuzzleEmpty, "lng_puzzle_empty", "нет ни одной клетки", "there are no cells"},
    {&S::StrPuzzleTooFew, "lng_puzzle_too_few", "клеток меньше 81", "fewer than 81 cells"},
    {&S::StrPuzzleTooMany, "lng_puzzle_too_many", "клеток больше 81", "more than 81 cells"},
    {&S::StrPuzzleBadCharacter, "lng_puzzle_bad_character", "знак не цифра, не пустая клетка и не рамка",
     "a character that is no digit, empty cell or frame"},
    {&S::StrPuzzleWrongDigit, "lng_puzzle_wrong_digit", "сыгранная цифра не совпадает с задачей",
     "a played digit does not agree with the puzzle"},
    {&S::StrPuzzleNotPlayable, "lng_puzzle_not_playable", "Файл не открыт", "The file was not opened"},
    {&S::StrEnteredNoRecords, "lng_dlg_entered_no_records",
     "Введённая задача не попадает в таблицу рекордов.",
     "A puzzle entered from outside never enters the records table."},
    {&S::StrPuzzleFiles, "lng_puzzle_files", "Задачи", "Puzzles"},
    {&S::StrAllFiles, "lng_all_files", "Все файлы", "All files"},
    {&S::StrExportCaption, "lng_export_caption", "Печать задач", "Print puzzles"},
    {&S::StrExportCurrent, "lng_export_current", "Текущая задача", "The current puzzle"},
    {&S::StrExportNew, "lng_export_new", "Новые задачи", "New puzzles"},
    {&S::StrExportCount, "lng_export_count", "Сколько задач", "How many puzzles"},
    {&S::StrExportPerPage, "lng_export_per_page", "На странице", "To a page"},
    {&S::StrExportSolutions, "lng_export_solutions", "Решения на последней странице",
     "Solutions on a last page"},
    {&S::StrPdfSolutions, "lng_pdf_solutions", "Решения", "Solutions"},
    {&S::StrPdfPuzzle, "lng_pdf_puzzle", "Задача", "Puzzle"},
    {&S::StrPuzzlesOne, "lng_export_one_solution", "С одним решением", "One solution"},
    {&S::StrStatistics, "lng_menu_statistics", "Статистика", "Statistics"},
    {&S::StrStatsNormal, "lng_stats_normal", "Обычные игры", "Normal games"},
    {&S::StrStatsTraining, "lng_stats_training", "Тренировка", "Training"},
    {&S::StrStatsPlayed, "lng_stats_played", "Сыграно", "Played"},
    {&S::StrStatsWon, "lng_stats_won", "Выиграно", "Won"},
    {&S::StrStatsLost, "lng_stats_lost", "Проиграно", "Lost"},
    {&S::StrStatsAbandoned, "lng_stats_abandoned", "Брошено", "Abandoned"},
    {&S::StrStatsHints, "lng_stats_hints", "Подсказок", "Hints"},
    {&S::StrStatsBest, "lng_stats_best", "Лучшее время", "Best time"},
    {&S::StrStatsMean, "lng_stats_mean", "Среднее время", "Mean time"},
    {&S::StrStatsStreak, "lng_stats_streak", "Серия", "Streak"},
    {&S::StrStatsBestStreak, "lng_stats_best_streak", "Лучшая серия", "Best streak"},
    {&S::StrStatsChart, "lng_stats_chart", "Время побед по датам, сложность",
     "Won games' times by date, difficulty"},
    {&S::StrStatsNoWins, "lng_stats_no_wins", "На этой сложности ещё нет побед без подсказок",
     "No game won without hints at this difficulty yet"},
    {&S::StrStatsReset, "lng_stats_reset", "Сбросить", "Reset"},
    {&S::StrStatsAskReset, "lng_stats_ask_reset",
     "Стереть всю статистику? Таблица рекордов и настройки останутся.",
     "Erase all statistics? The records table and the settings stay."},
    {&S::StrCountGames, "lng_menu_count_games", "Вести статистику", "Keep statistics"},
}};

}  // namespace

// Gives other files their access to the table, which the unnamed namespace hides from them. The
// order of the rows is the reading order, so a caller should walk the span from front to back.
// Each row ties a member of InterfaceStrings to its key, then the Russian and the English text.
// Names in braces, such as {cells}, belong to the texts and can occur more than once: the English
// pointing step has {unit2} twice, the Russian one once, so filling them in must replace each
// occurrence. The keys are what language files refer to, and renaming one would orphan its
// translations.
std::span<const LanguageEntry> LanguageEntries() {
  // The array converts to a span without copying. It has static storage, so the span stays valid
  // for the whole run, and its length comes from the array. When adding a row, raise the array's
  // size with it: too many rows do not compile, but a size larger than the number of rows does,
  // and would leave blank entries at the end with a null member pointer.
  return kEntries;
}

}  // namespace sudoku
