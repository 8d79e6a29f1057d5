<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 copiado — cole com Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 copiado — cole com Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Clique para o Zembril colar para você</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Clique para escolher outro atalho</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>A pasta é somente leitura: mantidos até o Zembril fechar</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>O disco está cheio: mantidos até o Zembril fechar</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Mantidos até o Zembril fechar; o registro diz o motivo</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Não é possível salvar as configurações e os emojis recentes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Abre o seletor, ou o fecha se estiver aberto. Inicia o Zembril se ele não estiver em execução.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Abre as configurações. Inicia o Zembril se ele não estiver em execução.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Encerra o Zembril em execução.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Mostra também avisos e erros no terminal (eles sempre vão para o registro).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Um seletor de emojis na bandeja do sistema. Seu atalho global abre um
seletor sobre o aplicativo em que você está digitando; digite para
buscar, e Enter cola o emoji ali.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings e --quit não podem ser combinados.</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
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
        <translation>O Sway executa ele mesmo os atalhos globais: adicione esta linha à sua configuração do sway e depois recarregue-a.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Copiar a linha do atalho para o Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Este desktop executa ele mesmo os atalhos globais: nas configurações de teclado dele, faça %1 executar este comando.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Copiar o comando do atalho</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>O atalho é adicionado aos atalhos de teclado do GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>O Zembril adicionou %1 aos atalhos de teclado do GNOME (Configurações › Teclado), onde ele executa este comando.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Pressione o novo atalho…  (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Todo aplicativo usa %1: adicione Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 é um comando de todo aplicativo: adicione Alt ou Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 já é usado por outro aplicativo</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Abrir o seletor de emojis</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Aviso do Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Esta tela X não tem a extensão XTEST, de que o Zembril precisa para enviar Ctrl+V. Ative-a nas configurações do servidor X; até lá, os emojis escolhidos são copiados.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>O Zembril pode colar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Tudo pronto.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Quase lá: reinicie o Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Reiniciar o Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>A alteração terá efeito na próxima vez que o Zembril for iniciado.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Ainda não permitido</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Ver como permitir colar</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Permitir colar…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>O Zembril está rodando pelo XWayland, onde não pode enviar teclas a outros aplicativos, então os emojis escolhidos são copiados. Instale o qt6-wayland e remova QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Este desktop não oferece aos aplicativos um teclado virtual, de que o Zembril precisa para enviar Ctrl+V, então os emojis escolhidos são copiados. O Sway e outros desktops wlroots oferecem um.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>O GNOME envia Ctrl+V pelo Zembril assim que você permitir a interação remota, o que ele pergunta uma vez por sessão. Até lá, os emojis escolhidos são copiados.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Etapa 2 de 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Permitir que o Zembril cole</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>O Zembril cola enviando Ctrl+V para o aplicativo que você estava usando. Sua sessão de desktop precisa permitir isso. O Zembril não lê nem registra nada do que você digita.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pular por enquanto</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Tom de pele para %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Digite para buscar…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Escolha um tom de pele</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Colar   Ctrl+C Copiar</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>Não foi possível ler a lista de emojis.
Reinstalar o Zembril a restaura; o registro do Zembril diz o que deu errado.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Tom de pele</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Tom de pele padrão</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Aplicado automaticamente a todos os emojis compatíveis.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>O Zembril cola enviando Ctrl+V para o aplicativo que você estava usando, o que sua sessão de desktop precisa permitir. Sem isso, os emojis escolhidos são copiados.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Ainda não há atalho</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Escolha um em “Definir atalho…” no menu do Zembril na bandeja do sistema.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Este desktop não consegue devolver à área de transferência o que ela continha antes de colar: o emoji fica nela.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Pressione as teclas do atalho…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Clique para gravar o atalho</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clara</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Morena clara</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Morena</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Morena escura</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escura</translation>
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
        <translation>Sobre o Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Versão %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Um seletor de emojis na bandeja do sistema: pressione o atalho, digite um nome e o emoji é colado onde você estava digitando.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Permitir colar…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Abrir o Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Sobre o Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Alterar atalho (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Definir atalho…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Pular por enquanto</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Boas-vindas ao Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Escolha um atalho global para abrir o Zembril de qualquer lugar da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Pesquise centenas de emojis na hora</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>O Zembril não está em execução.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>o Zembril em execução não respondeu.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>outro Zembril está em execução, mas não respondeu.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Tente “zembril --help” para mais informações.</translation>
    </message>
</context>
</TS>
