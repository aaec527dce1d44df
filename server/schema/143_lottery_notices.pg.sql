-- The weekday of a yyyymmdd date as the lottery lists show it ("월" .. "일").
CREATE OR REPLACE FUNCTION fn_lot_yoil(x text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN x ~ '^[0-9]{8}$' THEN
        (ARRAY['일', '월', '화', '수', '목', '금', '토'])[EXTRACT(DOW FROM TO_DATE(x, 'YYYYMMDD'))::int + 1]
    END
$$;
