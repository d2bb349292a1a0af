<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Errore irreversibile</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Errore nell&apos;apertura dei file</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 punti per metro non entrano nell&apos;intestazione JPEG</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>questo tipo di immagine non può conservare una calibrazione</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>impossibile creare la cartella del cestino %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>impossibile scrivere nella cartella del cestino %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Premere Esc per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>La cartella video salvata &quot;%1&quot; non è utilizzabile; i video vanno in %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>La cartella foto salvata &quot;%1&quot; non è utilizzabile; le foto vanno in %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Controllare la dimensione reale.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Una dimensione in pixel non dà alcun ingrandimento: scegliete mm, cm o inch in «Imposta unità», poi calibrate.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Regola ingrandimento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensione reale:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ingrandimento regolato:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usa ingr. regolato come ingr. di misura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Collegare il microscopio al computer!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>La foto non è stata scattata.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>Impossibile salvare la foto in %1: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Impossibile salvare il video in %1: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Per misurare, eseguire prima
una calibrazione, oppure verificare
che l&apos;ingrandimento visualizzato sia adatto
alle foto da scattare!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nessun ingrandimento precedente trovato,
eseguire prima una calibrazione!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>Il microscopio è stato trovato ma non è stato possibile aprirlo.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>Il microscopio è stato trovato ma non è stato possibile aprirlo: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Una frequenza di %1 fotogrammi al secondo non può essere riprodotta.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Il file contiene un&apos;immagine fissa, non un video.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Il file non contiene alcun video.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>Nessuna immagine entro %1 secondi.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Il file non contiene alcuna immagine visualizzabile.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervallo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durata video (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Numero totale:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Numero acquisito:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;ora di inizio deve essere successiva all&apos;ora attuale del sistema!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Inizio tra %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>Il tempo di registrazione deve essere di almeno un secondo!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Un ingrandimento di %1 supera quanto una foto può contenere; il massimo è %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e ancora %n.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Rimuovere davvero dall&apos;elenco le foto selezionate?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Spostare davvero nel cestino %n file dell&apos;elenco?</numerusform>
            <numerusform>Spostare davvero nel cestino i %n file dell&apos;elenco?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Spostare davvero %1 nel cestino?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Impossibile salvare %1 come %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</source>
        <translation>
            <numerusform>Impossibile spostare nel cestino %n file:
%1
Eliminarlo definitivamente? Non potrà essere ripristinato.</numerusform>
            <numerusform>Impossibile spostare nel cestino %n file:
%1
Eliminarli definitivamente? Non potranno essere ripristinati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Impossibile eliminare %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Il file dell&apos;elenco %1 è danneggiato: è stato possibile leggerne %n voce. Il file danneggiato è conservato come %2.</numerusform>
            <numerusform>Il file dell&apos;elenco %1 è danneggiato: è stato possibile leggerne %n voci. Il file danneggiato è conservato come %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Il file dell&apos;elenco %1 è danneggiato e non può essere conservato come %2: %3. L&apos;elenco non verrà salvato al suo posto.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Non c&apos;è alcuna immagine da salvare.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>Il nome non termina con l&apos;estensione di un formato immagine: usare .jpg, .bmp, .png o .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 non è un file immagine.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Impossibile leggere %1 come immagine.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 è troppo grande per essere mostrato: %2*%3 pixel.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Calibrazione non salvata</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>Impossibile salvare la calibrazione in %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Regola la dimensione dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Azzera ingrandimento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Imposta ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Azzera ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Azzera ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>A mano libera</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segmento con angolo libero</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Spezzata</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio dal raggio</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio dal diametro</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angolo da tre punti</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Imposta unità</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Proprietà linea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 non è un ingrandimento; l&apos;immagine mantiene il proprio.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Inserire l&apos;ingrandimento esatto, altrimenti le misure non saranno corrette!

 Imposta ingrandimento:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Imposta ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Imposta ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Immagine non salvata</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine come %1:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 è l&apos;immagine mostrata: salvate l&apos;immagine annotata con un altro nome.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>La registrazione %1 è stata interrotta: il disco è quasi pieno.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>La registrazione %1 è stata interrotta: impossibile scrivere il file (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor è già in esecuzione.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>una registrazione è già in corso</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>non ci sono immagini da registrare</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>il disco è quasi pieno</translation>
    </message>
</context>
</TS>
