// The interface string table's data: every entry's key in a language file and its built-in texts.
#include "texts/Languages.h"

#include <array>

namespace sudoku {

// The maker's site; an address reserved for examples, so it points at nobody's page.
const std::string_view AuthorSiteAddress = "https://example.org/sudoku";

namespace {

using S = InterfaceStrings;

// Grouped by window; a language file is read in this order.
constexpr std::array<LanguageEntry, 64> kEntries{{
    // Main window
    {&S::StrTraining, "lng_main_tren", "трен.", "tren."},
    {&S::StrDifficulty, "lng_main_diff", "Сложность", "Difficult"},
    {&S::StrNewGame, "lng_menu_newgame", "Новая игра", "New Game"},
    {&S::StrSettings, "lng_menu_settings", "Настройки", "Settings"},
    {&S::StrRecords, "lng_menu_records", "Рекорды", "Table Score"},
    {&S::StrAbout, "lng_menu_about", "О программе", "About"},
    {&S::StrLanguage, "lng_menu_lang", "Язык (Language)", "Languages"},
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
}};

}  // namespace

std::span<const LanguageEntry> LanguageEntries() {
  return kEntries;
}

}  // namespace sudoku
