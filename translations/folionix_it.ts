<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Nessun indirizzo: il collegamento apre un nuovo messaggio senza destinatario.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>L’indirizzo contiene uno spazio: il collegamento passa «%1» così com’è al programma di posta, e nessun indirizzo ne contiene.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Un indirizzo e-mail: il collegamento apre un nuovo messaggio a questo indirizzo.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Una pagina web: il collegamento la apre nel browser.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Sembra una pagina web, ma senza https:// davanti il collegamento passa «%1» al programma di posta. Fare clic sul segno per scriverla come https://%2.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Né un indirizzo e-mail né una pagina web: il collegamento passa «%1» al programma di posta.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>Non è stato assegnato alcun nome di manoscritto.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Numero di pulsanti nell&apos;istruzione case di SetButtons() (%1) fuori intervallo.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Selettore non valido nell&apos;istruzione case di GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;orsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>Colore del &amp;testo...</translation>
    </message>
    <message>
        <source>AaBbYyZz 123</source>
        <translation>AaBbYyZz 123</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <source>A web address</source>
        <translation>Un indirizzo web</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Un percorso completo: i lettori non lo avranno</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>Non trovato: questo file non esiste</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Trovato accanto al programma</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Trovato nella cartella corrente (%1), non accanto al programma</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Trovato qui, ma il file si chiama %1: i lettori su Linux non lo troveranno</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Trovato solo con maiuscole e minuscole diverse: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>Non trovato accanto al programma</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Una cartella, non un documento</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>Il manoscritto %1 è indicato con un percorso completo, %2, che i lettori non hanno. Copia il documento nella cartella del libro (%3) e sceglilo lì.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>Il manoscritto %1, %2, si trova fuori dalla cartella del libro. Copialo nella cartella (%3) e sceglilo lì.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>Non c&apos;è un file di impostazioni da impacchettare: %1. Applica prima le impostazioni.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>La cartella del libro %1 non contiene né %2 né %3: i lettori non avrebbero nulla da avviare.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>Lo zip non può andare nella cartella stessa del libro (%1): impacchetterebbe se stesso. Scegli un posto al di fuori, come la cartella che contiene il libro.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>Non è stato possibile scrivere lo zip %1; non è rimasto nulla.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>uso: %1 %2 FILE.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>Il programma non riesce a capire in quale cartella si trova.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Questi manoscritti non sono nella cartella del libro %1:
%2
Portali dentro, o svuota i loro campi nell&apos;editor delle impostazioni, e impacchetta di nuovo.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>Il nome è troppo lungo per uno zip: %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>Non è stato possibile avviare la compressione.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 è cresciuto mentre veniva impacchettato.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Impacchetta per i lettori</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archivi zip (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Impacchettamento di %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Questi manoscritti non sono nella cartella del libro:

%1

Impacchettare senza di loro?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>Im&amp;pacchetta comunque</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>Il libro è impacchettato per i lettori:

%1 (%2)

Consegna questo unico file. I lettori lo estraggono e avviano il programma nella cartella che contiene.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Mostra lo zip</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1: leggere prima di tutto</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Per prima cosa estraete tutto il file zip (su Windows: clic destro sul file, «Estrai tutto…»). Non avviate il programma dall’interno del visualizzatore zip: avviato da lì, non trova né le sue impostazioni né i documenti.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>Nella cartella estratta, avviate</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>Nella cartella estratta «%1», avviate</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>su Windows: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>su Linux: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Richiede un desktop X11 con %1, presenti in ognuno. Se non si avvia, avviatelo in un terminale: indica che cosa manca.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>Su un Mac, un tablet o un telefono, aprite %1 in un browser web.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>i pulsanti del programma (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>la pagina per i lettori (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>Il testo si legge bene sui pulsanti del programma (%1:1) e sulla pagina per i lettori (%2:1).</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Difficile da leggere, sotto %1:1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Questo programma legge e salva le sue impostazioni in «%1», che non esiste ancora:
%2

La sua cartella contiene il file di impostazioni «%3». Iniziare da una sua copia? «%3» resta com&apos;è.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>&amp;Copia %1</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>Iniziare &amp;senza</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Applica e chiudi</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Titolo della finestra del programma (questa finestra si chiama «Impostazioni personalizzate»)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Testo della riga in fondo al programma (un collegamento a un indirizzo e-mail o a un sito web)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Pulsante del manoscritto 1: testo</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Manoscritto 1: nome del file</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Testo mostrato dal pulsante «Info»</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Pulsante del manoscritto 2: testo</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Pulsante del manoscritto 3: testo</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Pulsante del manoscritto 4: testo</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Pulsante del manoscritto 5: testo</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Pulsante del manoscritto 6: testo</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Manoscritto 2: nome del file</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Manoscritto 3: nome del file</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Manoscritto 4: nome del file</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Manoscritto 5: nome del file</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Manoscritto 6: nome del file</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>Indirizzo e-mail o indirizzo web dietro la riga</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Colore</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Ca&amp;rattere</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>Im&amp;pacchetta per i lettori…</translation>
    </message>
</context>
<context>
    <name>TfFolionixMain</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>folionix</name>
    <message>
        <source>Choose a document</source>
        <translation>Scegli un documento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>Impossibile aprire «%1»: questo file non esiste.

È stato cercato qui:
%2

I documenti stanno nella cartella di questo programma. Chiedete all&apos;autore la cartella completa.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>Impossibile aprire «%1»: questo computer non sa passare documenti e indirizzi ad altri programmi (manca il programma xdg-open).

Installate gli strumenti del desktop (xdg-utils) e riprovate.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>Impossibile aprire «%1»: è troppo lungo perché questo computer lo passi a un altro programma.

Chiedete all&apos;autore un nome o un indirizzo più corto.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>Impossibile aprire «%1»: il programma che passa documenti e indirizzi agli altri programmi (xdg-open) non si è avviato. Il sistema riferisce: %2.

Riprovate. Se non riesce di nuovo, chiedete a chi si occupa di questo computer.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>Impossibile aprire «%1». Il sistema riferisce: %2

Riprovate. Se non riesce di nuovo, chiedete a chi si occupa di questo computer.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>Impossibile aprire «%1»: nessun programma di questo computer apre questo tipo di file.

Installate un programma per questi file e riprovate.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>Impossibile aprire «%1»: nessun programma di posta né browser web di questo computer accetta questo indirizzo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>Non è un file ma una cartella, una pipe o un dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>È più grande di quanto possa essere un file di impostazioni (64 MiB).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Questo account non ha il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Un altro programma lo tiene aperto e non lascia che altri lo leggano.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>È un collegamento che appartiene a un altro account in una cartella condivisa.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>Il sistema riferisce: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Il file è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>Non è permesso scrivere nella cartella.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>Il file è bloccato da un altro programma.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Un&apos;altra copia del programma lo sta salvando; riprovate tra un momento.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>Il file sarebbe troppo grande.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>Non è stato possibile conservare i suoi permessi di accesso o i suoi attributi estesi.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>La sua cartella non esiste.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>Impossibile scrivere nel file di impostazioni</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>Il programma non trova la propria cartella, quindi non sa dove va il suo file di impostazioni.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>Non è stato possibile leggerlo, e salvarci sopra farebbe perdere ciò che contiene. %1</translation>
    </message>
    <message>
        <source>Manuscripts</source>
        <translation>Manoscritti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 stands where the program puts its save lock, and it is no lock this program may use or clear (a folder, a link, a pipe, or a file of another account). Remove it, then save again.</source>
        <translation>%1 si trova dove il programma mette il suo blocco di salvataggio, e non è un blocco che questo programma possa usare o togliere (una cartella, un collegamento, una pipe o un file di un altro account). Rimuovetelo, poi salvate di nuovo.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 non c&apos;è più.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>L’indirizzo dietro il collegamento non sembra corretto:

«%1»: %2

Salvare comunque?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Scegli un documento...</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>«%1» non è nella cartella del programma, quindi viene conservato con il suo percorso completo, che i computer dei lettori non avranno.

Copiate il documento nella cartella del programma (%2) e sceglietelo da lì.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Solo i documenti diventano manoscritti, quindi questi non sono stati presi: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>I manoscritti sono al massimo sei, e non restava posto per: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manoscritto %1, «%2»: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Scegli un documento... (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Fate clic sul segno, o scegliete «Usa %1» nel menu del campo, per prendere la grafia del file.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>Il manoscritto %1 non ha un documento: il programma di avvio mostra lì un pulsante vuoto.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>Il manoscritto %1, «%2», non ha un titolo: il suo pulsante è vuoto.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>Il programma di avvio non mostrerà questi manoscritti come dovrebbe:

%1

Salvare comunque?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Sceglie il colore della finestra del programma.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Sceglie il carattere del programma e il colore del suo testo.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Salva tutte le impostazioni; il programma le mostra subito.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>Il programma non trova la propria cartella, quindi non può né leggere né salvare il suo file di impostazioni.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Un&apos;altra copia del programma ha salvato le impostazioni dopo l&apos;apertura di questo editor, e aveva cambiato anche queste impostazioni. I vostri valori hanno sostituito i suoi:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>Impossibile leggere il file di impostazioni %1. %2

L&apos;editor mostra i propri valori iniziali. «Applica e chiudi» conserva ogni impostazione che non cambiate qui, e salva solo quando il file si può leggere.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>Con questo carattere i pulsanti del programma tagliano %1.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>Le impostazioni sono salvate. Accanto a esse, %1 non è stato scritto da questo programma (o è stato modificato in seguito), quindi resta com’è e non mostra queste impostazioni. Rinominatelo o rimuovetelo, e il prossimo salvataggio vi scriverà la pagina per i lettori senza il programma.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>Le impostazioni sono salvate, ma la pagina per i lettori senza il programma no:

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>Le impostazioni sono salvate, ma la nota che dice ai lettori cosa fare per prima cosa no:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>Le impostazioni sono salvate. Accanto a esse, %1 non è stato scritto da questo programma (o è stato modificato in seguito), quindi resta com’è. Rinominatelo o rimuovetelo, e il prossimo salvataggio vi scriverà la nota che dice ai lettori cosa fare per prima cosa.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Salva le impostazioni in %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Esempio del testo sul colore della finestra</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Esempio del testo su un pulsante del programma</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Impacchetta la cartella del libro, come salvata, in un unico zip da consegnare ai lettori.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Apre il manoscritto %1 con il programma che il computer usa per quel tipo di file.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Mostra una nota dell&apos;autore.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Collegamento: scrive una nuova e-mail all&apos;autore o apre la sua pagina web.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>I manoscritti dell&apos;autore. Ctrl+Alt+W apre le impostazioni, F1 la guida.</translation>
    </message>
</context>
</TS>
