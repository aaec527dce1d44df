-- The reservation's room numbers: the rooms assigned to it (DA100MS) and
-- those of its stays not cancelled, "00101,00102"; NULL when none. SQLite
-- gets the same body from C++ (server/procedures/Inquiry.cpp).
CREATE OR REPLACE FUNCTION fn_cai010_05(rsv_no text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(r.room_no, ',' ORDER BY r.room_no)
      FROM (SELECT a.room_no FROM da100ms a WHERE a.rsv_no = $1
            UNION
            SELECT s.room_no FROM da010ms s
             WHERE s.rsv_no = $1 AND COALESCE(s.out_yn, 'N') <> 'C' AND s.room_no IS NOT NULL) r
$$;
