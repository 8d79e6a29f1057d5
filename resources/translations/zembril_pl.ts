<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>Skopiowano %1 — wklej za pomocą Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>Skopiowano %1 — wklej za pomocą Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Kliknij, aby Zembril mógł wklejać za Ciebie</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Kliknij, aby wybrać inny skrót</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>Folder jest tylko do odczytu: zachowane do zamknięcia Zembril</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>Dysk jest pełny: zachowane do zamknięcia Zembril</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Zachowane do zamknięcia Zembril; przyczynę podaje dziennik</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Nie można zapisać ustawień ani ostatnio używanych emoji</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Otwiera okno wyboru lub zamyka je, gdy jest otwarte. Uruchamia Zembril, jeśli nie działa.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Otwiera ustawienia. Uruchamia Zembril, jeśli nie działa.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Kończy działający Zembril.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Wypisuje ostrzeżenia i błędy także w terminalu (zawsze trafiają do dziennika).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Okno wyboru emoji w zasobniku systemowym. Globalny skrót klawiszowy
otwiera je nad programem, w którym piszesz; wpisz tekst, aby wyszukać,
a Enter wklei tam emoji.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>Opcji --toggle, --settings i --quit nie można łączyć.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Użycie: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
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
        <translation>Sway sam obsługuje globalne skróty: dodaj ten wiersz do konfiguracji sway, a potem ją przeładuj.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Kopiuj wiersz skrótu dla Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>To środowisko samo obsługuje globalne skróty: w jego ustawieniach klawiatury przypisz do %1 to polecenie.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Kopiuj polecenie skrótu</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>Skrót zostanie dodany do skrótów klawiszowych GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril dodał %1 do skrótów klawiszowych GNOME (Ustawienia › Klawiatura), gdzie uruchamia to polecenie.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Naciśnij nowy skrót…  (Esc anuluje)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Każdy program używa %1: dodaj Ctrl, Alt lub Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 to polecenie każdego programu: dodaj Alt lub Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 jest już używany przez inny program</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Otwórz okno wyboru emoji</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Powiadomienie Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Ten ekran X nie ma rozszerzenia XTEST, którego Zembril potrzebuje do wysyłania Ctrl+V. Włącz je w ustawieniach serwera X; do tego czasu wybrane emoji są kopiowane.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril może wklejać</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Wszystko gotowe.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Prawie gotowe: uruchom Zembril ponownie</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Uruchom ponownie Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>Zmiana zacznie działać przy następnym uruchomieniu Zembril.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Jeszcze niedozwolone</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Pokaż, jak zezwolić na wklejanie</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Zezwól na wklejanie…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril działa przez XWayland, gdzie nie może wysyłać klawiszy do innych programów, więc wybrane emoji są kopiowane. Zainstaluj qt6-wayland i usuń QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>To środowisko nie udostępnia programom wirtualnej klawiatury, której Zembril potrzebuje do wysyłania Ctrl+V, więc wybrane emoji są kopiowane. Sway i inne środowiska wlroots ją udostępniają.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME wysyła Ctrl+V za Zembril, gdy zezwolisz na zdalną interakcję, o co pyta raz na sesję. Do tego czasu wybrane emoji są kopiowane.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Krok 2 z 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Zezwól Zembril na wklejanie</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril wkleja, wysyłając Ctrl+V do programu, którego właśnie używasz. Twoja sesja pulpitu musi na to zezwalać. Zembril nie odczytuje ani nie zapisuje niczego, co piszesz.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pomiń na razie</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Karnacja dla %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Pisz, aby wyszukać…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Wybierz karnację</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Wklej   Ctrl+C Kopiuj</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>Nie udało się odczytać listy emoji.
Ponowna instalacja Zembril ją przywróci; dziennik Zembril podaje, co poszło nie tak.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Karnacja</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Wklejanie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Wklejanie</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Domyślna karnacja</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Stosowana automatycznie do każdego emoji, które ją obsługuje.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril wkleja, wysyłając Ctrl+V do programu, którego właśnie używasz, na co musi zezwalać sesja pulpitu. Bez tego wybrane emoji są kopiowane.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Nie ma jeszcze skrótu</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Wybierz go poleceniem „Ustaw skrót…” w menu Zembril w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>To środowisko nie może przywrócić schowka do stanu sprzed wklejenia: emoji w nim zostaje.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Naciśnij klawisze skrótu…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Kliknij, aby nagrać skrót</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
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
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasna</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Średnio jasna</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Średnio ciemna</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemna</translation>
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
        <translation>O programie Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Wersja %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Okno wyboru emoji w zasobniku systemowym: naciśnij skrót, wpisz nazwę, a emoji zostanie wklejone tam, gdzie piszesz.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Zezwól na wklejanie…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Otwórz Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>O programie Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Zmień skrót (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Ustaw skrót…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Witamy w Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Wybierz globalny skrót klawiszowy, aby otwierać Zembril z dowolnego miejsca na pulpicie.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Przeszukuj setki emoji w mgnieniu oka</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril nie jest uruchomiony.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>działający Zembril nie odpowiedział.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>inny Zembril działa, ale nie odpowiedział.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Więcej informacji: „zembril --help”.</translation>
    </message>
</context>
</TS>
