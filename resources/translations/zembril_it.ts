<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 copiata — incollarla con Ctrl+Maiusc+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 copiata — incollarla con Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Fare clic per consentire a Zembril di incollare</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Fare clic per scegliere un’altra scorciatoia</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>La cartella è di sola lettura: conservate fino alla chiusura di Zembril</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>Il disco è pieno: conservate fino alla chiusura di Zembril</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Conservate fino alla chiusura di Zembril; il registro ne indica il motivo</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Impossibile salvare le impostazioni e le emoji recenti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Apre il selettore, o lo chiude se è aperto. Avvia Zembril se non è in esecuzione.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Apre le impostazioni. Avvia Zembril se non è in esecuzione.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Termina Zembril in esecuzione.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Mostra avvisi ed errori anche nel terminale (finiscono sempre nel registro).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Un selettore di emoji nell’area di notifica. La sua scorciatoia globale
apre un selettore sopra l’applicazione in cui si sta scrivendo; digitare
per cercare, e Invio vi incolla l’emoji.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings e --quit non possono essere combinati.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Uso: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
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
        <translation>Maiusc</translation>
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
        <translation>Sway gestisce da sé le scorciatoie globali: aggiungere questa riga alla configurazione di sway, poi ricaricarla.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Copia la riga della scorciatoia per Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Questo desktop gestisce da sé le scorciatoie globali: nelle sue impostazioni della tastiera, far eseguire questo comando a %1.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Copia il comando della scorciatoia</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>La scorciatoia viene aggiunta alle scorciatoie da tastiera di GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril ha aggiunto %1 alle scorciatoie da tastiera di GNOME (Impostazioni › Tastiera), dove esegue questo comando.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Premere la nuova scorciatoia…  (Esc per annullare)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Ogni applicazione usa %1: aggiungere Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 è un comando di ogni applicazione: aggiungere Alt o Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 è già usata da un’altra applicazione</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Apri il selettore di emoji</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Avviso di Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Questo display X non ha l’estensione XTEST, che serve a Zembril per inviare Ctrl+V. Attivarla nelle impostazioni del server X; nel frattempo le emoji scelte vengono copiate.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril può incollare</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Tutto pronto.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Quasi fatto: riavviare Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Riavvia Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>La modifica avrà effetto al prossimo avvio di Zembril.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Non ancora consentito</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Come consentire di incollare</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Consenti di incollare…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril è in esecuzione tramite XWayland, dove non può inviare tasti ad altre applicazioni, quindi le emoji scelte vengono copiate. Installare qt6-wayland e rimuovere QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Questo desktop non offre alle applicazioni una tastiera virtuale, che serve a Zembril per inviare Ctrl+V, quindi le emoji scelte vengono copiate. Sway e gli altri desktop wlroots ne offrono una.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME invia Ctrl+V per Zembril quando consenti l’interazione remota, che chiede una volta per sessione. Fino ad allora, le emoji scelte vengono copiate.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Passaggio 2 di 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Consentire a Zembril di incollare</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril incolla inviando Ctrl+V all’applicazione che si stava usando. La sessione desktop deve consentirlo. Zembril non legge né registra nulla di ciò che si digita.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Carnagione per %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Digitare per cercare…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Scelta della carnagione</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Incolla   Ctrl+C Copia</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>Impossibile leggere l&apos;elenco delle emoji.
Reinstallare Zembril lo ripristina; il registro di Zembril indica cosa non ha funzionato.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Carnagione</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Carnagione predefinita</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Applicata automaticamente a tutte le emoji che la prevedono.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril incolla inviando Ctrl+V all’applicazione che si stava usando, cosa che la sessione desktop deve consentire. Altrimenti le emoji scelte vengono copiate.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Ancora nessuna scorciatoia</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Sceglierne una con «Imposta scorciatoia…» nel menu di Zembril nell’area di notifica.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Questo desktop non può restituire agli appunti ciò che contenevano prima di incollare: l’emoji vi rimane.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Premere la scorciatoia…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Fare clic per registrare</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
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
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiara</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Abbastanza chiara</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Olivastra</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Abbastanza scura</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scura</translation>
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
        <translation>Informazioni su Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Versione %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Un selettore di emoji nell’area di notifica: premere la scorciatoia, digitare un nome e l’emoji viene incollata dove si stava scrivendo.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Consenti di incollare…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Apri Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Informazioni su Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Cambia scorciatoia (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Imposta scorciatoia…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Benvenuti in Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Scegliere una scorciatoia globale per aprire Zembril da qualsiasi punto del desktop.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Ricerca istantanea tra centinaia di emoji</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril non è in esecuzione.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>Zembril in esecuzione non ha risposto.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>un’altra istanza di Zembril è in esecuzione ma non ha risposto.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Provare «zembril --help» per maggiori informazioni.</translation>
    </message>
</context>
</TS>
