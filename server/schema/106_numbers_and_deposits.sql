-- A deposit moved onto a folio is a used deposit: the stored flag the day
-- sheets read says so too.
UPDATE CB010MS SET USE_YN = 'Y' WHERE FOLIO_MANAGE_NO IS NOT NULL AND USE_YN <> 'Y';
