-- The weekday of a calendar date ("1" Sunday .. "7"), for the dates the
-- yearly generation made without one.
UPDATE ZX020MS SET YOIL_CODE = CAST(EXTRACT(DOW FROM TO_DATE(USE_DATE, 'YYYYMMDD')) + 1 AS VARCHAR(1))
 WHERE YOIL_CODE IS NULL AND USE_DATE ~ '^[0-9]{8}$';
