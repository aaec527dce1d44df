-- The weekday of a calendar date ("1" Sunday .. "7"), for the dates the
-- yearly generation made without one.
UPDATE ZX020MS
   SET YOIL_CODE = CAST(CAST(STRFTIME('%w', SUBSTR(USE_DATE, 1, 4) || '-' || SUBSTR(USE_DATE, 5, 2) || '-' ||
                                             SUBSTR(USE_DATE, 7, 2)) AS INTEGER) + 1 AS TEXT)
 WHERE YOIL_CODE IS NULL AND STRFTIME('%w', SUBSTR(USE_DATE, 1, 4) || '-' || SUBSTR(USE_DATE, 5, 2) || '-' ||
                                            SUBSTR(USE_DATE, 7, 2)) IS NOT NULL;
