-- Group rooms, plan proposals, polls and reactions.

-- The limit that the client's "group limit" message states; the creator counts.
create function private.max_group_members() returns integer
language sql immutable
as $$
  select 20
$$;

-- The stored title: trimmed, and none when empty (the app then names the room after its members).
create function private.group_title(p_title text) returns text
language plpgsql immutable
set search_path = ''
as $$
begin
  if char_length(btrim(p_title)) > 100 then
    raise exception 'title too long';
  end if;
  return nullif(btrim(p_title), '');
end
$$;

-- The given ids without duplicates, nulls and the signed-in user, in their first order.
create function private.invitees(p_members uuid[]) returns uuid[]
language sql stable
set search_path = ''
as $$
  select coalesce(array_agg(member order by first_position), '{}')
  from (
    select member, min(position) as first_position
    from unnest(p_members) with ordinality as given (member, position)
    where member is not null and member <> private.me()
    group by member
  ) distinct_members
$$;

-- Only friends of the inviting user, and nobody parted from them by a block, join a group.
create function private.require_invitable(p_members uuid[]) returns void
language plpgsql stable
set search_path = ''
as $$
declare
  me uuid := private.me();
  member uuid;
begin
  foreach member in array p_members loop
    if private.blocked_between(me, member) then
      raise exception 'blocked: this user cannot join your group';
    end if;
    if not private.are_friends(me, member) then
      raise exception 'not friends';
    end if;
  end loop;
end
$$;

create function private.require_group(p_conv uuid) returns void
language plpgsql stable
set search_path = ''
as $$
begin
  if private.require_member(p_conv) <> 'group' then
    raise exception 'not a group';
  end if;
end
$$;

create function private.add_members(p_conv uuid, p_members uuid[]) returns void
language sql
set search_path = ''
as $$
  insert into public.conversation_members (conversation_id, user_id)
  select p_conv, member from unnest(p_members) with ordinality as given (member, position) order by position
$$;

create function private.require_poll(p_message public.messages) returns void
language plpgsql immutable
set search_path = ''
as $$
begin
  if p_message.kind <> 'poll' then
    raise exception 'not a poll';
  end if;
end
$$;

-- Every change of a poll's votes or state raises its revision, which makes clients read the
-- results again.
create function private.update_poll(p_message uuid, p_changes jsonb) returns void
language sql
set search_path = ''
as $$
  update public.messages
  set payload = payload || p_changes || jsonb_build_object('rev', coalesce((payload ->> 'rev')::integer, 0) + 1)
  where id = p_message
$$;

-- Creates a group of the signed-in user and at least two friends; returns the room's id.
create function public.create_group(p_title text, p_members uuid[]) returns uuid
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  members uuid[] := private.invitees(p_members);
  title text := private.group_title(p_title);
  room uuid;
begin
  if cardinality(members) < 2 then
    raise exception 'need at least 2 friends for a group';
  end if;
  if cardinality(members) + 1 > private.max_group_members() then
    raise exception 'group limit reached: at most % members', private.max_group_members();
  end if;
  perform private.require_invitable(members);
  insert into public.conversations (kind, title, created_by) values ('group', title, me) returning id into room;
  perform private.add_members(room, array[me] || members);
  return room;
end
$$;

create function public.add_group_members(p_conv uuid, p_members uuid[]) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  members uuid[];
  current_count integer;
begin
  perform private.require_group(p_conv);
  -- Serialises additions to one room, so that two at once cannot pass the limit.
  perform 1 from public.conversations where id = p_conv for update;
  select coalesce(array_agg(member order by position), '{}') into members
  from unnest(private.invitees(p_members)) with ordinality as given (member, position)
  where not exists (select 1 from public.conversation_members m where m.conversation_id = p_conv and m.user_id = member);
  if cardinality(members) = 0 then
    return;
  end if;
  select count(*) into current_count from public.conversation_members where conversation_id = p_conv;
  if current_count + cardinality(members) > private.max_group_members() then
    raise exception 'group limit reached: at most % members', private.max_group_members();
  end if;
  perform private.require_invitable(members);
  perform private.add_members(p_conv, members);
end
$$;

-- The last member to leave takes the room with them.
create function public.leave_group(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_group(p_conv);
  delete from public.conversation_members where conversation_id = p_conv and user_id = private.me();
  delete from public.conversations c
  where c.id = p_conv and not exists (select 1 from public.conversation_members m where m.conversation_id = p_conv);
end
$$;

create function public.rename_group(p_conv uuid, p_title text) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_group(p_conv);
  update public.conversations set title = private.group_title(p_title) where id = p_conv;
end
$$;

-- The room's members in the order they joined.
create function public.group_members(p_conv uuid)
returns table (user_id uuid, nickname text, last_read_at timestamptz, is_me boolean)
language plpgsql stable security definer
set search_path = ''
as $$
#variable_conflict use_column
begin
  perform private.require_member(p_conv);
  return query
    select m.user_id, p.nickname, m.last_read_at, m.user_id = private.me()
    from public.conversation_members m
    left join public.profiles p on p.id = m.user_id
    where m.conversation_id = p_conv
    order by m.member_order;
end
$$;

-- Lists the user's group rooms with the other members, the latest message first.
create function public.my_group_conversations()
returns table (
  conversation_id uuid,
  member_ids uuid[],
  member_nicknames text[],
  title text,
  unread integer,
  last_body text,
  last_kind text,
  last_at timestamptz,
  last_sender_id uuid,
  last_deleted boolean
)
language sql stable security definer
set search_path = ''
as $$
  with me as (select private.me() as uid)
  select s.conversation_id,
         coalesce(others.ids, '{}'),
         coalesce(others.nicknames, '{}'),
         s.title, s.unread, s.last_body, s.last_kind, s.last_at, s.last_sender_id, s.last_deleted
  from me
  cross join private.room_summaries(me.uid) s
  left join lateral (
    select array_agg(m.user_id order by m.member_order) as ids,
           array_agg(coalesce(p.nickname, '') order by m.member_order) as nicknames
    from public.conversation_members m
    left join public.profiles p on p.id = m.user_id
    where m.conversation_id = s.conversation_id and m.user_id <> me.uid
  ) others on true
  where s.kind = 'group'
  order by s.last_at desc nulls last, s.conversation_id
$$;

-- A plan starts with nobody having accepted it.
create function public.send_plan(p_conv uuid, p_payload jsonb) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  title text;
  starts text;
  ends text;
begin
  perform private.require_object(p_payload);
  title := private.payload_text(p_payload, 'title', 200);
  starts := private.payload_wall_clock(p_payload, 'start');
  ends := private.payload_wall_clock(p_payload, 'end');
  if ends::timestamp < starts::timestamp then
    raise exception 'invalid payload: end before start';
  end if;
  perform private.post_message(p_conv, 'plan', title, jsonb_build_object(
    'title', title, 'start', starts, 'end', ends, 'accepted', '[]'::jsonb));
end
$$;

create function public.accept_plan(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  plan public.messages := private.room_message(p_message, true);
  me text := private.me()::text;
begin
  if plan.kind <> 'plan' then
    raise exception 'not a plan';
  end if;
  if not coalesce(plan.payload -> 'accepted' ? me, false) then
    update public.messages
    set payload = jsonb_set(payload, '{accepted}', coalesce(payload -> 'accepted', '[]'::jsonb) || to_jsonb(me))
    where id = p_message;
  end if;
end
$$;

-- Stores the options as {id, text}, open, at revision 0.
create function public.send_poll(p_conv uuid, p_payload jsonb) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  question text;
  options jsonb;
begin
  perform private.require_object(p_payload);
  question := private.payload_text(p_payload, 'question', 200);
  if jsonb_typeof(p_payload -> 'options') is distinct from 'array'
     or jsonb_array_length(p_payload -> 'options') not between 2 and 6 then
    raise exception 'invalid payload: options must be a list of 2 to 6 texts';
  end if;
  if exists (select 1 from jsonb_array_elements(p_payload -> 'options') as given (opt)
             where jsonb_typeof(opt) <> 'string' or btrim(opt #>> '{}') = '' or char_length(opt #>> '{}') > 100) then
    raise exception 'invalid payload: options must be texts of 1 to 100 characters';
  end if;
  if (select count(distinct btrim(opt)) from jsonb_array_elements_text(p_payload -> 'options') as given (opt))
     <> jsonb_array_length(p_payload -> 'options') then
    raise exception 'invalid payload: options must differ';
  end if;
  select jsonb_agg(jsonb_build_object('id', 'o' || position, 'text', label) order by position) into options
  from jsonb_array_elements_text(p_payload -> 'options') with ordinality as given (label, position);
  perform private.post_message(p_conv, 'poll', question, jsonb_build_object(
    'question', question,
    'options', options,
    'multi', private.payload_boolean(p_payload, 'multi'),
    'anonymous', private.payload_boolean(p_payload, 'anonymous'),
    'closed', false,
    'rev', 0));
end
$$;

-- Replaces the user's whole choice; an empty list takes the vote back.
create function public.vote_poll(p_message uuid, p_options text[]) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  poll public.messages := private.room_message(p_message, true);
  me uuid := private.me();
  choices text[];
begin
  perform private.require_poll(poll);
  if (poll.payload -> 'closed') = 'true'::jsonb then
    raise exception 'poll closed';
  end if;
  if p_options is null then
    raise exception 'invalid options';
  end if;
  choices := array(select distinct choice from unnest(p_options) as given (choice));
  if exists (select 1 from unnest(choices) as given (choice)
             where choice is null
                or not exists (select 1 from jsonb_array_elements(poll.payload -> 'options') as given (opt)
                               where opt ->> 'id' = choice)) then
    raise exception 'unknown poll option';
  end if;
  if cardinality(choices) > 1 and (poll.payload -> 'multi') is distinct from 'true'::jsonb then
    raise exception 'only one option can be chosen';
  end if;
  delete from public.poll_votes where message_id = p_message and user_id = me;
  insert into public.poll_votes (message_id, user_id, option_id)
  select p_message, me, choice from unnest(choices) as given (choice);
  perform private.update_poll(p_message, '{}'::jsonb);
end
$$;

-- Only the author closes a poll.
create function public.close_poll(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  poll public.messages := private.room_message(p_message, true);
begin
  perform private.require_poll(poll);
  if poll.sender_id <> private.me() then
    raise exception 'only the author can close the poll';
  end if;
  if (poll.payload -> 'closed') is distinct from 'true'::jsonb then
    perform private.update_poll(p_message, '{"closed": true}'::jsonb);
  end if;
end
$$;

-- One row per option in the poll's order; anonymous polls name no voters.
create function public.poll_results(p_message uuid)
returns table (option_id text, vote_count integer, mine boolean, voters uuid[], voter_total integer)
language plpgsql stable security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  poll public.messages := private.room_message(p_message, false);
  anonymous boolean := (poll.payload -> 'anonymous') = 'true'::jsonb;
  me uuid := private.me();
  total integer;
begin
  perform private.require_poll(poll);
  select count(distinct v.user_id) into total from public.poll_votes v where v.message_id = p_message;
  return query
    select opt ->> 'id',
           count(v.user_id)::integer,
           coalesce(bool_or(v.user_id = me), false),
           case when anonymous then null
                else coalesce(array_agg(v.user_id order by v.created_at, v.user_id) filter (where v.user_id is not null), '{}')
           end,
           total
    from jsonb_array_elements(poll.payload -> 'options') with ordinality as given (opt, position)
    left join public.poll_votes v on v.message_id = p_message and v.option_id = opt ->> 'id'
    group by opt, position
    order by position;
end
$$;

-- One reaction per user and message: another kind replaces it, the same kind again takes it back.
create function public.react_message(p_message uuid, p_kind text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  target public.messages := private.room_message(p_message, false);
  me uuid := private.me();
begin
  if p_kind is null or p_kind not in ('like', 'heart', 'check') then
    raise exception 'invalid reaction';
  end if;
  delete from public.message_reactions where message_id = p_message and user_id = me and kind = p_kind;
  if found then
    return;
  end if;
  insert into public.message_reactions (message_id, user_id, conversation_id, kind)
  values (p_message, me, target.conversation_id, p_kind)
  on conflict (message_id, user_id) do update set kind = excluded.kind, created_at = now();
end
$$;

revoke execute on function public.create_group(text, uuid[]) from public, anon;
revoke execute on function public.add_group_members(uuid, uuid[]) from public, anon;
revoke execute on function public.leave_group(uuid) from public, anon;
revoke execute on function public.rename_group(uuid, text) from public, anon;
revoke execute on function public.group_members(uuid) from public, anon;
revoke execute on function public.my_group_conversations() from public, anon;
revoke execute on function public.send_plan(uuid, jsonb) from public, anon;
revoke execute on function public.accept_plan(uuid) from public, anon;
revoke execute on function public.send_poll(uuid, jsonb) from public, anon;
revoke execute on function public.vote_poll(uuid, text[]) from public, anon;
revoke execute on function public.close_poll(uuid) from public, anon;
revoke execute on function public.poll_results(uuid) from public, anon;
revoke execute on function public.react_message(uuid, text) from public, anon;
grant execute on function public.create_group(text, uuid[]) to authenticated;
grant execute on function public.add_group_members(uuid, uuid[]) to authenticated;
grant execute on function public.leave_group(uuid) to authenticated;
grant execute on function public.rename_group(uuid, text) to authenticated;
grant execute on function public.group_members(uuid) to authenticated;
grant execute on function public.my_group_conversations() to authenticated;
grant execute on function public.send_plan(uuid, jsonb) to authenticated;
grant execute on function public.accept_plan(uuid) to authenticated;
grant execute on function public.send_poll(uuid, jsonb) to authenticated;
grant execute on function public.vote_poll(uuid, text[]) to authenticated;
grant execute on function public.close_poll(uuid) to authenticated;
grant execute on function public.poll_results(uuid) to authenticated;
grant execute on function public.react_message(uuid, text) to authenticated;
