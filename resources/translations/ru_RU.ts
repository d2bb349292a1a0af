<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Ошибка открытия файлов</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 точек на метр не помещаются в заголовок JPEG</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>изображение этого типа не может хранить калибровку</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>не удаётся создать папку корзины %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>не удаётся записать в папку корзины %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>Сохранённую папку видео «%1» нельзя использовать; видео сохраняются в %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>Сохранённую папку фото «%1» нельзя использовать; фото сохраняются в %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Проверьте фактический размер.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Размер в пикселях не даёт увеличения: выберите mm, cm или inch в меню «Единицы измерения», затем выполните калибровку.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Настройка увеличения</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Фактический размер:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Уточнённое увеличение:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Использовать уточн. увел. для измерений</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Папка фото</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Таймер</translation>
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
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Подключите микроскоп к компьютеру!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>Снимок не сделан.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>Не удалось сохранить фото в %1: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Не удалось сохранить видео в %1: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Для измерений сначала
выполните калибровку или убедитесь,
что текущее увеличение на экране
подходит для съёмки!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Сохранённое увеличение не найдено,
сначала выполните калибровку!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>Микроскоп найден, но его не удалось открыть.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>Микроскоп найден, но его не удалось открыть: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Частоту %1 кадров в секунду воспроизвести нельзя.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Файл содержит неподвижное изображение, а не видео.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Файл не содержит видео.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>За %1 секунд не появилось ни одного изображения.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Файл не содержит изображения, которое можно показать.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл невозможно прочитать.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Интервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Длительность видео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Всего снимков:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Сделано:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Время начала должно быть позже текущего системного времени!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Начало через %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>Время записи должно быть не меньше одной секунды!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктир с двумя точками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Увеличение %1 больше, чем может хранить фото; наибольшее — %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не удаётся записать файл %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Убрать изображения</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Убрать выбранные фото из списка?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Переместить %n файл из списка в корзину?</numerusform>
            <numerusform>Переместить %n файла из списка в корзину?</numerusform>
            <numerusform>Переместить %n файлов из списка в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Переместить %1 в корзину?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Не удаётся сохранить %1 как %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Не удаётся скопировать %1: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Удаление файлов</translation>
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
            <numerusform>%n файл нельзя переместить в корзину:
%1
Удалить безвозвратно? Восстановить его будет нельзя.</numerusform>
            <numerusform>%n файла нельзя переместить в корзину:
%1
Удалить безвозвратно? Восстановить их будет нельзя.</numerusform>
            <numerusform>%n файлов нельзя переместить в корзину:
%1
Удалить безвозвратно? Восстановить их будет нельзя.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Не удаётся удалить %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Файл списка %1 повреждён: из него удалось прочитать %n запись. Повреждённый файл сохранён как %2.</numerusform>
            <numerusform>Файл списка %1 повреждён: из него удалось прочитать %n записи. Повреждённый файл сохранён как %2.</numerusform>
            <numerusform>Файл списка %1 повреждён: из него удалось прочитать %n записей. Повреждённый файл сохранён как %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Файл списка %1 повреждён, и его нельзя сохранить как %2: %3. Список не будет записан поверх него.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Нет изображения для сохранения.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>Имя не оканчивается расширением графического формата: используйте .jpg, .bmp, .png или .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 не является файлом изображения.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Не удаётся прочитать %1 как изображение.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 слишком велико для показа: %2*%3 пикселей.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Калибровка не сохранена</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>Не удалось сохранить калибровку в %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Изменить масштаб просмотра</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Сбросить увеличение</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Задать увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Сбросить увеличение снимка</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Сбросить увеличение съёмки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Отрезок под любым углом</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Угол по трём точкам</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>пиксель</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Свойства линии</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Свойства текста</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 — не значение увеличения; у снимка остаётся прежнее.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Введите точное увеличение, иначе результаты измерений будут неверны!

 Задать увеличение:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Задать увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Изображение не сохранено</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>Не удалось сохранить изображение как %1:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 — показанное изображение: сохраните изображение с пометками под другим именем.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>Запись %1 остановлена: диск почти заполнен.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>Запись %1 остановлена: не удалось записать файл (%2).</translation>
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
        <translation>Изображение изменено.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor уже запущен.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>запись уже идёт</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>нет изображения для записи</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>диск почти заполнен</translation>
    </message>
</context>
</TS>
