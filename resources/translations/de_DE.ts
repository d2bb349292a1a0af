<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Fehler beim Öffnen der Dateien</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 Punkte pro Meter passen nicht in einen JPEG-Header</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>diese Art von Bild kann keine Kalibrierung speichern</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>der Papierkorb-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>in den Papierkorb-Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc drücken, um den Vollbildmodus zu verlassen</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>Der gespeicherte Videoordner „%1“ ist nicht verwendbar; Videos werden in %2 gespeichert.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>Der gespeicherte Fotoordner „%1“ ist nicht verwendbar; Fotos werden in %2 gespeichert.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Bitte prüfen Sie das tatsächliche Maß.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Eine Größe in Pixeln ergibt keine Vergrößerung: Wählen Sie unter „Einheit festlegen“ mm, cm oder inch und kalibrieren Sie dann.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergrößerung anpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tatsächliches Maß:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Angepasste Vergrößerung:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Angepasste Vergr. als Messvergr. verwenden</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über uns...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Bitte schließen Sie Ihr Mikroskop an den Computer an!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>Das Foto wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>Das Foto konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Das Video konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Um zu messen, führen Sie bitte zuerst
eine Kalibrierung durch oder bestätigen Sie,
dass die aktuelle Anzeigevergrößerung
für die Aufnahmen geeignet ist!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Keine frühere Vergrößerung gefunden,
bitte führen Sie zuerst eine Kalibrierung durch!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>Das Mikroskop wurde gefunden, konnte aber nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>Das Mikroskop wurde gefunden, konnte aber nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Die Bildrate von %1 Bildern pro Sekunde kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Die Datei enthält ein Standbild, kein Video.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Die Datei enthält kein Video.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>Innerhalb von %1 Sekunden kam kein Bild.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Die Datei enthält kein Bild, das gezeigt werden kann.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Dies ist keine reguläre Datei.</translation>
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
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervall (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videodauer (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Gesamtanzahl:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Aufgenommen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Die Startzeit muss nach der aktuellen Systemzeit liegen!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Beginnt in %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>Die Aufnahmezeit muss mindestens eine Sekunde betragen!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Eine Vergrößerung von %1 kann ein Foto nicht aufnehmen; die höchste ist %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Möchten Sie die %n aufgeführte Datei wirklich in den Papierkorb verschieben?</numerusform>
            <numerusform>Möchten Sie die %n aufgeführten Dateien wirklich in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Möchten Sie %1 wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>%1 kann nicht als %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dateien löschen</translation>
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
            <numerusform>%n Datei kann nicht in den Papierkorb verschoben werden:
%1
Endgültig löschen? Sie kann nicht wiederhergestellt werden.</numerusform>
            <numerusform>%n Dateien können nicht in den Papierkorb verschoben werden:
%1
Endgültig löschen? Sie können nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1 kann nicht gelöscht werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Die Listendatei %1 ist beschädigt: %n Eintrag konnte daraus gelesen werden. Die beschädigte Datei wird als %2 aufbewahrt.</numerusform>
            <numerusform>Die Listendatei %1 ist beschädigt: %n Einträge konnten daraus gelesen werden. Die beschädigte Datei wird als %2 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Die Listendatei %1 ist beschädigt und kann nicht als %2 aufbewahrt werden: %3. Die Liste wird nicht darüber gespeichert.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es ist kein Bild zum Speichern vorhanden.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>Der Name endet nicht auf die Endung eines Bildformats: Verwenden Sie .jpg, .bmp, .png oder .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 ist zu groß für die Anzeige: %2*%3 Pixel.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Kalibrierung nicht gespeichert</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>Die Kalibrierung konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Vorschaugröße anpassen</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Bildvergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Aufnahmevergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Strecke beliebiger Richtung</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linienzug</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis über Radius</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis über Durchmesser</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Winkel über drei Punkte</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Einheit festlegen</translation>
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
        <translation>Pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 ist keine Vergrößerung; das Bild behält seine eigene.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Geben Sie die genaue Vergrößerung ein, sonst sind die Messwerte falsch!

 Vergrößerung festlegen:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Bild nicht gespeichert</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 ist das angezeigte Bild: Speichern Sie das beschriftete Bild unter einem anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>Die Aufnahme %1 wurde angehalten: Ihr Datenträger ist fast voll.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>Die Aufnahme %1 wurde angehalten: Die Datei konnte nicht geschrieben werden (%2).</translation>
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
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor läuft bereits.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>eine Aufnahme läuft bereits</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>es gibt kein Bild zum Aufnehmen</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>der Datenträger ist fast voll</translation>
    </message>
</context>
</TS>
