<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>Скопировано: %1 — вставьте с помощью Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>Скопировано: %1 — вставьте с помощью Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Нажмите, чтобы Zembril вставлял сам</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Нажмите, чтобы выбрать другую комбинацию</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>Папка доступна только для чтения: хранятся в памяти до выхода из Zembril</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>Диск заполнен: хранятся в памяти до выхода из Zembril</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Хранятся в памяти до выхода из Zembril; причина указана в журнале</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Не удаётся сохранить параметры и недавние эмодзи</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Открыть окно выбора или закрыть его, если оно открыто. Запускает Zembril, если он не запущен.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Открыть параметры. Запускает Zembril, если он не запущен.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Завершить запущенный Zembril.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Также выводить предупреждения и ошибки в терминал (в журнал они пишутся всегда).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Выбор эмодзи в системном лотке. Глобальная комбинация клавиш открывает
окно выбора поверх приложения, в котором вы печатаете; введите запрос,
и Enter вставит туда эмодзи.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Непредвиденный аргумент «%1».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>Параметры --toggle, --settings и --quit нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Использование: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <source>Sway runs global shortcuts itself: add this line to your sway configuration, then reload it.</source>
        <translation>Sway сам обрабатывает глобальные комбинации клавиш: добавьте эту строку в конфигурацию sway и перезагрузите её.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Копировать строку комбинации для Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Это окружение само обрабатывает глобальные комбинации клавиш: в его настройках клавиатуры назначьте %1 запуск этой команды.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Копировать команду комбинации</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>Сочетание клавиш добавляется в комбинации клавиш GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril добавил %1 в сочетания клавиш GNOME (Параметры › Клавиатура), где оно запускает эту команду.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Нажмите новую комбинацию…  (Esc — отмена)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбинация клавиш</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>%1 нужна всем приложениям: добавьте Ctrl, Alt или Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 — команда всех приложений: добавьте Alt или Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 уже занята другим приложением</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Открыть окно выбора эмодзи</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Уведомление Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>У этого X-дисплея нет расширения XTEST, которое нужно Zembril для отправки Ctrl+V. Включите его в настройках X-сервера; до тех пор выбранные эмодзи копируются.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril может вставлять</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Всё готово.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Почти готово: перезапустите Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Перезапустить Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>Изменение вступит в силу при следующем запуске Zembril.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Пока не разрешено</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Как разрешить вставку</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Разрешить вставку…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril работает через XWayland, где не может отправлять клавиши другим приложениям, поэтому выбранные эмодзи копируются. Установите qt6-wayland и уберите QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Это окружение не даёт приложениям виртуальную клавиатуру, которая нужна Zembril для отправки Ctrl+V, поэтому выбранные эмодзи копируются. Sway и другие окружения на wlroots её дают.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME отправляет Ctrl+V за Zembril, когда вы разрешите удалённое взаимодействие; он спрашивает об этом раз за сеанс. До тех пор выбранные эмодзи копируются.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Шаг 2 из 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Разрешите Zembril вставлять</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril вставляет, отправляя Ctrl+V приложению, с которым вы работали. Ваш сеанс рабочего стола должен это разрешать. Zembril не читает и не записывает ничего из того, что вы вводите.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Тон кожи для %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Введите запрос…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Выберите тон кожи</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Вставить   Ctrl+C Копировать</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>Не удалось прочитать список эмодзи.
Переустановка Zembril восстановит его; причина указана в журнале Zembril.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Тон кожи</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Тон кожи по умолчанию</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Применяется автоматически ко всем эмодзи, которые его поддерживают.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril вставляет, отправляя Ctrl+V приложению, с которым вы работали, и ваш сеанс рабочего стола должен это разрешать. Иначе выбранные эмодзи копируются.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Комбинация ещё не задана</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Выберите её командой «Задать комбинацию клавиш…» в меню Zembril в области уведомлений.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Это окружение не может вернуть в буфер обмена то, что в нём было до вставки: эмодзи остаётся в нём.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Нажмите комбинацию…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Нажмите, чтобы задать</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Num+%1</source>
        <translation>Num+%1</translation>
    </message>
</context>
<context>
    <name>SkinTone</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Очень светлый</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Очень тёмный</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Zembril</source>
        <translation>Zembril</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>О программе Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Версия %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Выбор эмодзи в системном лотке: нажмите комбинацию клавиш, введите название — и эмодзи вставится туда, где вы печатали.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Разрешить вставку…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Открыть Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>О программе Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Изменить комбинацию (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Задать комбинацию клавиш…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Добро пожаловать в Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Выберите глобальную комбинацию клавиш, чтобы открывать Zembril из любого места рабочего стола.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Мгновенный поиск среди сотен эмодзи</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril не запущен.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>запущенный Zembril не ответил.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>другой Zembril запущен, но не ответил.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Подробнее: «zembril --help».</translation>
    </message>
</context>
</TS>
